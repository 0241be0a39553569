// The hints' judgement of the fight, where whole values meet at the edges: the player must still
// stand when the boss falls, and a heal counts only when it is there to be taken. The explorer
// holds the hints against every situation of the story; these are the fight's own edges.

#include "story/hints.h"

#include <gtest/gtest.h>

#include "core/game_state.h"

namespace kyrvo::hints {
namespace {

using Verdict = Advice::Verdict;

struct FightCase {
    const char* what;
    FightStanding standing;
    Verdict verdict;
};

TEST(HintsJudgeTheFight, ExactlyAsTheRefereeWill) {
    const FightCase cases[] = {
        {"one blow left, life for exactly one: both fall, a defeat",
         {15, 10, 0, false},
         Verdict::Lost},
        {"one blow left, life for it and more", {20, 10, 0, false}, Verdict::Winnable},
        {"a beer turns it", {15, 20, 1, false}, Verdict::Winnable},
        {"the cigarette alone falls short by nothing", {15, 20, 0, true}, Verdict::Lost},
        {"boss down and the player standing", {5, 0, 0, false}, Verdict::Won},
        {"a full fight on full life needs two beers", {100, 100, 1, true}, Verdict::Lost},
        {"and wins with them", {100, 100, 2, false}, Verdict::Winnable},
    };
    GameState state;
    state.inventory.life = 100;
    for (const FightCase& c : cases) {
        Situation where;
        where.state = &state;
        where.loadedForms = {"Form19"};
        where.fight = c.standing;
        const Advice advice = advise(where);
        EXPECT_EQ(advice.verdict, c.verdict) << c.what;
        if (advice.verdict == Verdict::Winnable) {
            EXPECT_EQ(advice.step, Step::FightTheBoss) << c.what;
        }
    }
}

struct BeerCase {
    const char* what;
    float life;
    float beersHeld;
    bool matchesEaten;
    Verdict verdict;
    Step step;
    int beersToBuy;
};

// On the way to the boss, with every other step done: how many beers still to buy, whether a
// cigarette must be lit, or whether nothing can save the fight any more.
TEST(HintsJudgeTheFight, BeforeItFromLifeBeerAndCigarette) {
    const BeerCase cases[] = {
        {"full life, nothing held: two beers", 100, 0, false, Verdict::Winnable, Step::BuyBeer, 2},
        {"one beer held: one more", 100, 1, false, Verdict::Winnable, Step::BuyBeer, 1},
        {"two held: straight to the boss", 100, 2, false, Verdict::Winnable, Step::FightTheBoss, 0},
        {"half life, three beers to get: buy them all", 50, 0, false, Verdict::Winnable,
         Step::BuyBeer, 3},
        {"half life and three beers: the cigarette too", 50, 3, false, Verdict::Winnable,
         Step::TakeMatches, 0},
        {"half life, three beers, the matches eaten", 50, 3, true, Verdict::Lost, Step::TakeKey, 0},
    };
    for (const BeerCase& c : cases) {
        GameState s;
        s.menu.gameInProgress = true;
        s.house.keyTaken = s.house.cabinetOpened = s.house.walletTaken = s.house.bandageTaken =
            true;
        s.house.medicineTaken = s.house.paperCopied = s.house.numberCalled = true;
        s.map.mineOnMap = s.map.policeOnMap = s.map.street259OnMap = true;
        s.pub.cigarettesBought = s.pub.holdsCigarettes = s.pub.pencilTaken = s.pub.holdsPencil =
            true;
        s.mine.manTreated = s.mine.paperTaken = true;
        s.police.knifeTaken = s.police.holdsKnife = s.police.copTold = s.police.copTalked = true;
        s.guardStreet.guardDead = s.cellar.pipeCut = true;
        s.inventory.life = c.life;
        s.inventory.money = 240 - 50 * c.beersHeld;
        s.pub.beersHeld = c.beersHeld;
        s.pub.beer1Bought = c.beersHeld >= 1;
        s.pub.beer2Bought = c.beersHeld >= 2;
        s.pub.beer3Bought = c.beersHeld >= 3;
        s.street.matchesTaken = c.matchesEaten;
        Situation where;
        where.state = &s;
        const Advice advice = advise(where);
        EXPECT_EQ(advice.verdict, c.verdict) << c.what;
        if (c.verdict != Verdict::Winnable) continue;
        EXPECT_EQ(advice.step, c.step) << c.what;
        EXPECT_EQ(advice.beersToBuy, c.beersToBuy) << c.what;
    }
}

}  // namespace
}  // namespace kyrvo::hints

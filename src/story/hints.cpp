#include "story/hints.h"

#include <algorithm>
#include <cmath>

#include "core/translate.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/text.h"
#include "story/numbers.h"
#include "story/self_uses.h"
#include "story/videos.h"

namespace kyrvo::hints {

namespace {

using namespace numbers;

// The player must still stand when the boss falls. Healing only when low loses nothing to the
// cap of full life, so the fight is won exactly when life and healing together outlast the blows.
bool outlasts(float life, float beers, bool cigarette, float bossLife) {
    const float blows = std::ceil(bossLife / kBossHit);
    return life + kBeerHeals * beers + (cigarette ? kCigaretteHeals : 0) - kPlayerHit * blows > 0;
}

// What the player has and can still get, as the fight and the pub see it.
struct Means {
    float life = 0;
    float beersHeld = 0;
    float beersToGet = 0;      // still on the bar, and money for them
    bool cigarette = false;    // lit, or still to be lit
    bool moneyForPack = true;  // the cigarettes, where they are still to be bought

    explicit Means(const GameState& s) {
        life = std::min(s.inventory.life, kFullLife);
        beersHeld = s.pub.beersHeld;
        // The wallet sets the money to 300, whatever was there before.
        const float money = s.house.walletTaken ? s.inventory.money : kWalletMoney;
        const float reserve = s.pub.cigarettesBought ? 0 : kCigarettesPrice;
        moneyForPack = money >= reserve;
        const int glasses = !s.pub.beer1Bought + !s.pub.beer2Bought + !s.pub.beer3Bought;
        if (moneyForPack) {
            beersToGet =
                std::min(static_cast<float>(glasses), std::floor((money - reserve) / kBeerPrice));
        }
        const bool pack = s.pub.holdsCigarettes || !s.pub.cigarettesBought;
        const bool matches = s.street.holdsMatches || !s.street.matchesTaken;
        cigarette = s.inventory.holdsLitCigarette || (pack && matches);
    }
    bool winsWith(float beers, bool cig) const { return outlasts(life, beers, cig, kFullLife); }
};

bool playing(const Situation& where, Video video) {
    return where.shown("Form2") && where.state->menu.videoToPlay == videos::file(video);
}

std::optional<std::string> whyLost(const Situation& where, const Means& m) {
    const GameState& s = *where.state;
    if (where.shown("Form20") || where.loaded("Form15") || !(s.inventory.life > 0) ||
        playing(where, Video::Defeat)) {
        return "";
    }
    if (where.fight) {
        const FightStanding& f = *where.fight;
        if (!outlasts(f.playerLife, f.beersLeft, f.cigaretteLeft, f.bossLife)) {
            return N_("na bosse ti nezbývá dost života, piva ani cíga");
        }
        return std::nullopt;
    }
    // The office has no way back: the boss is fought with what the player carried in.
    if (where.shown("Form17")) {
        const bool cigarette = s.inventory.holdsLitCigarette || (s.pub.holdsCigarettes && s.street.holdsMatches);
        if (!s.police.holdsKnife || !outlasts(m.life, m.beersHeld, cigarette, kFullLife)) {
            return N_("z kanceláře už cesta zpátky nevede a s tím, co máš, bosse neporazíš");
        }
    }
    if (!m.moneyForPack) return N_("nezbylo ti dost peněz na cíga, a bez nich se o dole nedozvíš");
    if (!s.house.paperCopied && s.mine.paperTaken && !s.mine.holdsPaper) {
        return N_("fízl si nechal papír dřív, než sis ho opsal, a to číslo už nikde nezjistíš");
    }
    if (!s.guardStreet.guardDead && !s.inventory.holdsPoisonedCake) {
        const bool medicineGone = s.house.medicineTaken && !s.house.holdsMedicine;
        const bool cakeGone = s.police.copTold && !s.police.holdsCake;
        if (medicineGone && cakeGone) return N_("snědl jsi otrávenej koláč, kterej patřil hlídačovi");
        if (medicineGone) return N_("snědl jsi léky a bez nich otrávenej koláč neuděláš");
        if (cakeGone) return N_("snědl jsi koláč od fízla a jinej nikde není");
    }
    if (!m.winsWith(m.beersHeld + m.beersToGet, m.cigarette)) {
        return N_("na bosse ti už nezbyde dost života, piva ani cíga");
    }
    return std::nullopt;
}

bool isWon(const Situation& where) {
    if (where.shown("Form21") || playing(where, Video::Outro)) return true;
    return where.fight && where.fight->bossLife <= 0 && where.fight->playerLife > 0;
}

// Whether the step is still to be done and the victory needs it.
bool needed(Step step, const GameState& s, const Means& m) {
    const bool cigaretteNeeded = !m.winsWith(m.beersHeld + m.beersToGet, false);
    switch (step) {
        case Step::TakeKey:
            return !s.house.keyTaken;
        case Step::OpenCabinet:
            return !s.house.cabinetOpened;
        case Step::TakeWallet:
            return !s.house.walletTaken;
        case Step::TakeBandage:
            return !s.house.bandageTaken && !s.mine.manTreated;
        case Step::TakeMedicine:
            return !s.house.medicineTaken && !s.inventory.holdsPoisonedCake && !s.guardStreet.guardDead;
        case Step::BuyCigarettes:
            return !s.pub.cigarettesBought;
        case Step::TakePencil:
            return !s.pub.pencilTaken && !s.house.paperCopied;
        case Step::BuyBeer:
            return !m.winsWith(m.beersHeld, m.cigarette);
        case Step::TreatTheMan:
            return !s.mine.manTreated;
        case Step::TakePaper:
            return !s.mine.paperTaken && !s.house.paperCopied;
        case Step::CopyPaper:
            return !s.house.paperCopied;
        case Step::TellTheCop:
            return !s.police.copTold;
        case Step::TakeKnife:
            return !s.police.knifeTaken;
        case Step::PoisonTheCake:
            return !s.inventory.holdsPoisonedCake && !s.guardStreet.guardDead;
        case Step::CallTheNumber:
            return !s.house.numberCalled;
        case Step::FeedTheGuard:
            return !s.guardStreet.guardDead;
        case Step::CutThePipe:
            return !s.cellar.pipeCut;
        case Step::TakeMatches:
            return cigaretteNeeded && !s.inventory.holdsLitCigarette && !s.street.matchesTaken;
        case Step::LightCigarette:
            return cigaretteNeeded && !s.inventory.holdsLitCigarette;
        case Step::FightTheBoss:
            return true;
    }
    return false;
}

// Whether the step can be done now, before any other step.
bool doable(Step step, const GameState& s, const Means& m) {
    const float money = s.inventory.money - (s.pub.cigarettesBought ? 0 : kCigarettesPrice);
    switch (step) {
        case Step::TakeKey:
        case Step::OpenCabinet:
        case Step::TakeMedicine:
            return true;
        case Step::TakeWallet:
        case Step::TakeBandage:
            return s.house.cabinetOpened;
        case Step::BuyCigarettes:
            return s.house.keyTaken && s.inventory.money >= kCigarettesPrice;
        case Step::TakePencil:
            return s.house.keyTaken;
        case Step::BuyBeer:
            return s.house.keyTaken && money >= kBeerPrice;
        case Step::TreatTheMan:
            return s.map.mineOnMap && s.house.holdsBandage;
        case Step::TakePaper:
            return s.mine.manTreated;
        case Step::CopyPaper:
            return s.mine.holdsPaper && s.pub.holdsPencil;
        case Step::TellTheCop:
        case Step::TakeKnife:
            return s.map.policeOnMap && (step == Step::TakeKnife || s.house.paperCopied);
        case Step::PoisonTheCake:
            return s.house.holdsMedicine && s.police.holdsCake;
        case Step::CallTheNumber:
            return s.police.copTold && s.house.paperCopied;
        case Step::FeedTheGuard:
            return s.police.copTold && s.house.numberCalled && s.inventory.holdsPoisonedCake;
        case Step::CutThePipe:
            return s.guardStreet.guardDead && s.police.holdsKnife;
        case Step::TakeMatches:
            return s.map.street259OnMap;
        case Step::LightCigarette:
            return s.street.holdsMatches && s.pub.holdsCigarettes;
        case Step::FightTheBoss:
            return s.cellar.pipeCut && s.police.holdsKnife &&
                   m.winsWith(m.beersHeld, s.inventory.holdsLitCigarette);
    }
    return false;
}

std::string flag(std::string_view owner, std::string_view name) {
    return std::string(owner) + "." + std::string(name);
}

}  // namespace

bool Situation::shown(std::string_view form) const {
    return std::find(shownForms.begin(), shownForms.end(), form) != shownForms.end();
}

bool Situation::loaded(std::string_view form) const {
    return std::find(loadedForms.begin(), loadedForms.end(), form) != loadedForms.end();
}

Advice advise(const Situation& where) {
    const GameState& s = *where.state;
    const Means m(s);
    Advice a;
    if (isWon(where)) {
        a.verdict = Advice::Verdict::Won;
        return a;
    }
    // The first new game of a run sets the state up only once the intro is over.
    if (playing(where, Video::Intro)) return a;
    if (auto why = whyLost(where, m)) {
        a.verdict = Advice::Verdict::Lost;
        a.lost = *why;
        return a;
    }
    if (where.fight || where.loaded("Form19")) {
        a.step = Step::FightTheBoss;
        a.inFight = where.fight.has_value();
        return a;
    }
    for (int i = 0; i < kStepCount; ++i) {
        const auto step = static_cast<Step>(i);
        if (needed(step, s, m) && doable(step, s, m)) {
            a.step = step;
            break;
        }
    }
    if (a.step == Step::BuyBeer) {
        while (!m.winsWith(m.beersHeld + static_cast<float>(a.beersToBuy), m.cigarette)) {
            ++a.beersToBuy;
        }
    }
    return a;
}

std::optional<std::string> warning(const Situation& where) {
    const Advice advice = advise(where);
    if (advice.verdict != Advice::Verdict::Winnable || advice.inFight) return std::nullopt;
    const GameState& s = *where.state;
    if (where.shown("Form10") && s.mine.holdsPaper && !s.house.paperCopied && !s.police.copTold) {
        return tr(N_("Papír fízlovi neukazuj, dokud si ho doma neopíšeš: nechá si ho."));
    }
    if (where.shown("Form12") && !s.cellar.pipeCut) {
        return tr(N_("Nahoru zatím nechoď: někdo tam čeká s bouchačkou."));
    }
    if (where.shown("Form4")) {
        // One use on oneself ahead: an item whose use kills or leaves the boss out of reach.
        std::string items;
        for (const SelfUse& use : kSelfUses) {
            if (!carries(s, use.item)) continue;
            GameState after = s;
            use.useUp(after);
            after.inventory.life = std::min(after.inventory.life + use.life, kFullLife);
            Situation then = where;
            then.state = &after;
            if (after.inventory.life > 0 &&
                advise(then).verdict != Advice::Verdict::Lost) {
                continue;
            }
            items += (items.empty() ? "" : ", ") + tr(itemName(use.item));
        }
        if (!items.empty()) {
            return fill(tr(N_("Tohle na sebe nepoužívej, jinak už hru nevyhraješ: %1.")), {items});
        }
    }
    if (advice.step == Step::FightTheBoss && s.pub.holdsCigarettes && !s.inventory.holdsLitCigarette) {
        return tr(N_("Cígo v boji vykouříš, jen když ho předtím zapálíš: sirku a krabičku "
                     "cigaret smíchej přes => - <=."));
    }
    return std::nullopt;
}

std::optional<FightStanding> fightStanding(const Game& game) {
    for (const Scene* scene : game.scenes()) {
        const auto* referee = dynamic_cast<const FightReferee*>(scene);
        if (referee && scene->isLoaded()) return referee->standing();
    }
    return std::nullopt;
}

Situation situationOf(Game& game) {
    Situation where;
    where.state = &game.state();
    for (const Scene* scene : game.scenes()) {
        if (scene->isLoaded()) where.loadedForms.push_back(scene->form());
        if (scene->isShown()) where.shownForms.push_back(scene->form());
    }
    where.fight = fightStanding(game);
    return where;
}

std::vector<std::string> flagsOf(Step step, const GameState& s) {
    switch (step) {
        case Step::TakeKey:
            return {flag("Form3", "obj_klic")};
        case Step::OpenCabinet:
            return {flag("Form3", "obj_skrinka")};
        case Step::TakeWallet:
            return {flag("Form3", "obj_penize")};
        case Step::TakeBandage:
            return {flag("Form3", "obj_obvaz")};
        case Step::TakeMedicine:
            return {flag("Form3", "obj_leky")};
        case Step::BuyCigarettes:
            return {flag("Form7", "obj_ciga")};
        case Step::TakePencil:
            return {flag("Form7", "obj_tuzka")};
        case Step::BuyBeer: {
            std::vector<std::string> glasses;
            if (!s.pub.beer1Bought) glasses.push_back(flag("Form7", "obj_pivo1"));
            if (!s.pub.beer2Bought) glasses.push_back(flag("Form7", "obj_pivo2"));
            if (!s.pub.beer3Bought) glasses.push_back(flag("Form7", "obj_pivo3"));
            return glasses;
        }
        case Step::TreatTheMan:
            return {flag("Form8", "UzdravHum")};
        case Step::TakePaper:
            return {flag("Form8", "obj_papir")};
        case Step::CopyPaper:
            return {flag("Form3", "CopyText")};
        case Step::TellTheCop:
            return {flag("Form10", "AktivFizl")};
        case Step::TakeKnife:
            return {flag("Form10", "obj_nuz")};
        case Step::PoisonTheCake:
            return {flag("Form4", "ctrl_OtravKolac")};
        case Step::CallTheNumber:
            return {flag("Form3", "AktivVolano")};
        case Step::FeedTheGuard:
            return {flag("Form14", "MrtvejChlap")};
        case Step::CutThePipe:
            return {flag("Form13", "trubky")};
        case Step::TakeMatches:
            return {flag("Form11", "obj_sirky")};
        case Step::LightCigarette:
            return {flag("Form4", "ctrl_FireCigo")};
        case Step::FightTheBoss:
            return {};
    }
    return {};
}

}  // namespace kyrvo::hints

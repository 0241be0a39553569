#pragma once
// The hints of F1. The whole story is a short chain of steps, and everything that can spoil it
// for good is known (an item eaten that the guard must be given, the paper handed over before it
// was copied, too little life and beer left for the boss), so the next step and whether the game
// can still be won follow from the game state alone. The story explorer holds these answers
// against every situation a player can reach.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyrvo {
class Game;
class Scene;
struct GameState;
}  // namespace kyrvo

namespace kyrvo::hints {

// The story's steps, in the order a hint names them.
enum class Step {
    TakeKey,
    OpenCabinet,
    TakeWallet,
    TakeBandage,
    TakeMedicine,
    BuyCigarettes,
    TakePencil,
    BuyBeer,
    TreatTheMan,
    TakePaper,
    CopyPaper,
    TellTheCop,
    TakeKnife,
    PoisonTheCake,
    CallTheNumber,
    FeedTheGuard,
    CutThePipe,
    TakeMatches,
    LightCigarette,
    FightTheBoss,
};
inline constexpr int kStepCount = static_cast<int>(Step::FightTheBoss) + 1;

// What the referee of the fight knows while it runs.
struct FightStanding {
    float playerLife = 0;
    float bossLife = 0;
    float beersLeft = 0;
    bool cigaretteLeft = false;
    bool operator==(const FightStanding&) const = default;
};

// The window that referees a fight (the boss fight) tells how it stands while it is loaded.
class FightReferee {
  public:
    virtual std::optional<FightStanding> standing() const = 0;
    // The next fight this referee opens goes on from a standing instead of from the start: the
    // way back (F9) to a moment in the middle of a fight.
    virtual void resumeAt(const FightStanding& standing) = 0;

  protected:
    ~FightReferee() = default;
};
// How the fight stands in the game, from its referee; nothing while no fight runs.
std::optional<FightStanding> fightStanding(const Game& game);

// Where the player is, as far as hints care: the state, the windows up and a fight under way.
struct Situation {
    const GameState* state = nullptr;
    // Whether a window is shown, by its form name ("Form15").
    std::vector<std::string> shownForms;
    std::vector<std::string> loadedForms;
    std::optional<FightStanding> fight;

    bool shown(std::string_view form) const;
    bool loaded(std::string_view form) const;
};

struct Advice {
    enum class Verdict { Winnable, Won, Lost };
    Verdict verdict = Verdict::Winnable;
    Step step = Step::TakeKey;  // the next step, while the game can be won
    std::string lost;           // why not, when it cannot; empty when the game is over
    int beersToBuy = 0;         // for the beer's hints
    bool inFight = false;       // the fight is under way: every hint speaks of it
};

Advice advise(const Situation& where);

// The situation of a running game, with the fight's standing from its referee.
Situation situationOf(Game& game);

// The flags ("Form3.obj_klic") whose setting does a step; empty for the fight, which ends in the
// victory itself.
std::vector<std::string> flagsOf(Step step, const GameState& state);

// A trap one action away from where the player stands (the cop with the paper not yet copied,
// the stairs before the gas, a thing that must not be eaten), or a warning the next step needs
// (a cigarette is smoked in the fight only when lit); nothing when there is none.
std::optional<std::string> warning(const Situation& where);

// The three hints of a step, from a nudge to the exact action.
inline constexpr int kLevels = 3;
std::string hintText(const Advice& advice, int level);

// F1: the box "Nápověda" with the hint for the next step; pressed again for the same step it
// gives the next level. Where the game can no longer be won, it says so.
class HintBook {
  public:
    // `near`: the window F1 was pressed in, where a warning goes as a line; `wayBack`: F9 can
    // take back the step that lost the game.
    void show(Game& game, const Situation& where, Scene* near = nullptr, bool wayBack = false);

  private:
    std::optional<Step> lastStep_;
    int level_ = 0;
};

}  // namespace kyrvo::hints

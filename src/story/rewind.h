#pragma once
// The way back from a mistake. Before each action the game keeps where the player stands (the
// state, the windows up, the item in hand, the fight under way); an action after which the game
// can no longer be won (a dead end the hints recognise, or a death on its way) leaves that
// moment in place as the rewind point, the player is told at once, and F9 ("Zpět") takes him
// back to it, as often as he likes, within one game. The point is kept in memory and in a file
// of its own in the data folder (never a save slot), so that it outlives a crash.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/game_state.h"
#include "story/hints.h"

namespace kyrvo::rewind {

// The file of the rewind point in the data folder.
inline constexpr std::string_view kFile = "rewind.txt";

// Where the player stood: what F9 gives back.
struct Moment {
    GameState state;                            // what is in hand included
    std::vector<std::string> shown;             // the windows up, in the order they are shown
    std::optional<hints::FightStanding> fight;  // the fight under way, when there was one
    bool operator==(const Moment&) const = default;
};

// The moment as its file holds it, and back; nothing for a file that is not one.
std::string toText(const Moment& moment);
std::optional<Moment> fromText(std::string_view text);

class Keeper final : public ActionWatcher {
  public:
    void before(Game& game, const PlayerAction& action, bool nested) override;
    void after(Game& game, const PlayerAction& action, bool nested, bool answered) override;
    void resting(Game& game) override;
    void storyReplaced(Game& game) override;

    // F9 in a window.
    void back(Game& game, Scene& where);
    // A lost game's card is up: the point is fixed if it was not yet, and the card says F9.
    void gameLost(Game& game, Scene& card);
    // Reads a point that a crash left in the data folder.
    void recall(Game& game);

    // What the way back holds now.
    const std::optional<Moment>& point() const { return point_; }

  private:
    void check(Game& game, Scene* near);
    void fix(Game& game, const hints::Advice& advice, Scene* near);
    void restore(Game& game);
    void store(Game& game);

    std::optional<Moment> pending_;  // before the last action taken where the game could be won
    bool fixed_ = false;             // the pending moment has become the point
    std::optional<Moment> point_;
    bool restoreAsked_ = false;
    std::vector<HandState> hands_;  // in hand when each action still running came
    bool stored_ = false;
    int answerTurn_ = 0;
};

// The keeper of a game, when the program's wiring installed one.
Keeper* keeperOf(Game& game);
// The card of a lost game tells the way back (nothing without a keeper).
void offerWayBack(Game& game, Scene& card);

}  // namespace kyrvo::rewind

#pragma once
// Whether a game is in progress: the menu's Continue button offers it, and gameInProgress remembers it for
// a menu built anew. Both are written here and nowhere else.

#include <string_view>

namespace kyrvo {

class Game;

namespace progress {

// The menu's buttons that stand for a game in progress; Save follows Continue at each tick.
inline constexpr std::string_view kContinueButton = "Command19";
inline constexpr std::string_view kSaveButton = "Command10";

// The menu offers to continue a game.
bool inProgress(Game& game);
// The menu's Save button is up, as the save window asks before it offers its slots.
bool saveOffered(Game& game);
// A menu built anew offers Continue where gameInProgress says a game is in progress.
void restore(Game& game);
// A new game has begun or a saved one has been loaded.
void begin(Game& game);
// The game has come to an end (the boss fight is over, an ending card is put away): the menu
// no longer continues it, but gameInProgress keeps the story's last word, so F1 still tells how it ended.
void ended(Game& game);
// The player died on the way: nothing is left to continue, not even for the hints.
void lost(Game& game);

}  // namespace progress
}  // namespace kyrvo

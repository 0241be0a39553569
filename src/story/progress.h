#pragma once
// Whether a game is in progress, as the menu offers it (its Continue button) and as gameInProgress
// remembers it for a menu built anew, and whether the menu offers to save it (its Save button,
// which follows at the menu's tick). The facts live in the game's menu model; they are written
// here and nowhere else.

namespace kyrvo {

class Game;

namespace progress {

// The menu offers to continue a game.
bool inProgress(Game& game);
// The menu offers to save it, as the save window asks before it offers its slots.
bool saveOffered(Game& game);
// The menu is being built: it offers Continue where gameInProgress says a game is in progress, and
// no saving until its first tick.
void menuBuilt(Game& game);
// The menu's tick: saving follows Continue.
void menuTicked(Game& game);
// A menu built anew offers Continue where gameInProgress says a game is in progress.
void restore(Game& game);
// A new game has begun or a saved one has been loaded.
void begin(Game& game);
// The game has come to an end (the boss fight is over, an ending card is put away): the menu
// no longer continues it, but gameInProgress keeps the story's last word, so F1 still tells how it
// ended.
void ended(Game& game);
// The player died on the way: nothing is left to continue, not even for the hints.
void lost(Game& game);

}  // namespace progress
}  // namespace kyrvo

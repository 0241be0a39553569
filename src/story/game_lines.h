#pragma once
// The game's own lines in the band at the bottom of a window: what an event that is only a
// picture means, the answer to an action that does nothing, a mistake and the way back. Never a
// box, never a change of the game.

#include <string>

namespace kyrvo {

class Game;
class Scene;

namespace lines {

// How long a line stays up: long enough to read twice.
inline constexpr int kShortMs = 3000;
inline constexpr int kLongMs = 8000;
// A line on a card that waits for the player stays while the card does.
inline constexpr int kStayingMs = 10 * 60 * 1000;

// Where the player looks: the window given when it is up (or loading) and is not the small
// inventory, else the location, card or fight in front.
Scene* whereThePlayerLooks(Game& game, Scene* near);

// Puts up a line (in the player's language) where the player looks.
void show(Game& game, Scene* near, const std::string& words, int ms = kShortMs);

}  // namespace lines
}  // namespace kyrvo

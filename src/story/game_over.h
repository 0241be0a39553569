#pragma once
// The end of every lost game: everything the game had open goes, the game-over card waits for a
// click, and the menu can no longer continue the game.

namespace kyrvo {

class Game;
class Scene;

void gameOver(Game& game, Scene& caller);

}  // namespace kyrvo

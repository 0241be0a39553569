#pragma once

namespace kyrvo {

class Game;

// The program starts by handing the game the scene directory (every window by its form name),
// then creating and showing the main menu.
void startGame(Game& game);

}  // namespace kyrvo

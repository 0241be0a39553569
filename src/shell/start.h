#pragma once

namespace kyrvo {

class Game;

// The program starts by creating and showing the main menu.
void startGame(Game& game);

}  // namespace kyrvo

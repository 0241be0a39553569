#include "shell/start.h"

#include "core/game.h"
#include "shell/main_menu.h"

namespace kyrvo {

void startGame(Game& game) { game.scene<MainMenu>().show(); }

}  // namespace kyrvo

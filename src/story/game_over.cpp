/*
 * Ends a lost game: it closes the caller and every game window, shows the game-over card, then
 * records the loss.
 */
#include "story/game_over.h"

#include "core/game.h"
#include "story/progress.h"
#include "story/windows.h"

namespace kyrvo {

void gameOver(Game& game, Scene& caller) {
    caller.close();
    for (std::string_view form : windows::kGameWindows) game.closeIfOpen(form);

    game.showModal(windows::kGameOverCard);

    progress::lost(game);
}

}  // namespace kyrvo

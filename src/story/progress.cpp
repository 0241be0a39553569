#include "story/progress.h"

#include "core/game.h"
#include "story/windows.h"

namespace kyrvo::progress {

namespace {

// The facts belong to the menu that shows them: a closed menu is built (hidden) before they are
// read or changed, as the game has always done, so its load restores them from gameInProgress first
// and its clock runs from then on.
MenuModel& builtMenu(Game& game) {
    game.scene(windows::kMenu).ensureLoaded();
    return game.menuModel();
}

}  // namespace

bool inProgress(Game& game) {
    return builtMenu(game).gameInProgress();
}

bool saveOffered(Game& game) {
    return builtMenu(game).saveOffered();
}

void menuBuilt(Game& game) {
    MenuModel& model = game.menuModel();
    model.setGameInProgress(game.state().menu.gameInProgress);
    model.setSaveOffered(false);
}

void menuTicked(Game& game) {
    MenuModel& model = game.menuModel();
    model.setSaveOffered(model.gameInProgress());
}

void restore(Game& game) {
    if (game.state().menu.gameInProgress) builtMenu(game).setGameInProgress(true);
}

void begin(Game& game) {
    builtMenu(game).setGameInProgress(true);
    game.state().menu.gameInProgress = true;
}

void ended(Game& game) {
    builtMenu(game).setGameInProgress(false);
}

void lost(Game& game) {
    game.state().menu.gameInProgress = false;
    builtMenu(game).setGameInProgress(false);
}

}  // namespace kyrvo::progress

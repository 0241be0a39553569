#include "story/progress.h"

#include "core/game.h"
#include "story/windows.h"

namespace kyrvo::progress {

namespace {

Scene& menu(Game& game) { return game.scene(windows::kMenu); }

// Loads the menu hidden when it is closed: its load handler restores Continue from the state first.
void offerContinue(Game& game, bool offered) { menu(game).setEnabled(kContinueButton, offered); }

}  // namespace

bool inProgress(Game& game) { return menu(game).enabled(kContinueButton); }

bool saveOffered(Game& game) { return menu(game).enabled(kSaveButton); }

void restore(Game& game) {
    if (game.state().menu.gameInProgress) offerContinue(game, true);
}

void begin(Game& game) {
    offerContinue(game, true);
    game.state().menu.gameInProgress = true;
}

void ended(Game& game) { offerContinue(game, false); }

void lost(Game& game) {
    game.state().menu.gameInProgress = false;
    offerContinue(game, false);
}

}  // namespace kyrvo::progress

#include "shell/start.h"

#include <memory>

#include "core/game.h"
#include "story/hints.h"
#include "story/rewind.h"
#include "story/spoken_lines.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

// F1 helps in every window of a game in progress; the fight tells how it stands while it runs.
void installHints(Game& game) {
    auto book = std::make_shared<hints::HintBook>();
    game.setHelpHandler([book](Game& g, Scene&) {
        if (!g.state().menu.Tl19) return;
        book->show(g, hints::situationOf(g));
    });
}

// F9 takes back the last mistake; the keeper follows every action for it.
void installRewind(Game& game) {
    auto keeper = std::make_shared<rewind::Keeper>();
    keeper->recall(game);
    game.setActionWatcher(keeper.get());
    game.setRewindHandler([keeper](Game& g, Scene& where) { keeper->back(g, where); });
}

}  // namespace

void startGame(Game& game) {
    installHints(game);
    installRewind(game);
    game.sound().setSpoken([](std::string_view file) { return speech::lineOf(file) != nullptr; });
    game.show(windows::kMenu);
}

}  // namespace kyrvo

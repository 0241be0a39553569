#include "shell/start.h"

#include <memory>

#include "core/game.h"
#include "core/platform.h"
#include "core/translate.h"
#include "shell/scene_directory.h"
#include "story/game_lines.h"
#include "story/hints.h"
#include "story/media_files.h"
#include "story/rewind.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

// F9 takes back the last mistake; the keeper follows every action for it. F1 helps in every
// window of a game in progress (the fight tells how it stands while it runs) and names F9
// where it can take back the step that lost the game.
void installHintsAndRewind(Game& game) {
    auto keeper = std::make_shared<rewind::Keeper>();
    keeper->recall(game);
    game.setActionWatcher(keeper.get());
    game.setRewindHandler([keeper](Game& g, Scene& where) { keeper->back(g, where); });
    auto book = std::make_shared<hints::HintBook>();
    game.setHelpHandler([book, keeper](Game& g, Scene& where) {
        if (!g.state().menu.gameInProgress) return;
        book->show(g, hints::situationOf(g), &where, keeper->point().has_value());
    });
}

// M silences every sound at once or gives it back, and a short line says which.
void installMute(Game& game) {
    game.setMuteHandler([](Game& g, Scene& where) {
        SoundLevels levels = g.platform().soundLevels();
        levels.muted = !levels.muted;
        g.platform().setSoundLevels(levels);
        lines::show(g, &where, levels.muted ? N_("Zvuk vypnut") : N_("Zvuk zapnut"));
    });
}

}  // namespace

void startGame(Game& game) {
    game.setSceneMaker(&sceneByForm);
    game.platform().setMediaFiles(kMediaFiles);
    installHintsAndRewind(game);
    installMute(game);
    game.show(windows::kMenu);
}

}  // namespace kyrvo

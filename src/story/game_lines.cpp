#include "story/game_lines.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "core/translate.h"
#include "story/windows.h"

namespace kyrvo::lines {

namespace {

// The windows a line may stand in, the frontmost kinds first: the cards and the fight, then the
// locations. The menu comes last; the inventory never (it is too narrow to read a line in).
bool inFront(std::string_view form) {
    using namespace windows;
    static constexpr std::array<std::string_view, 5> kFront{kGameOverCard, kVictoryCard, kBossFight,
                                                            kVideoPlayer, kStoryCard};
    for (std::string_view f : kFront) {
        if (f == form) return true;
    }
    return false;
}

}  // namespace

Scene* whereThePlayerLooks(Game& game, Scene* near) {
    // A window still loading is about to be shown: its line waits there.
    if (near && near->isLoaded() && near->form() != windows::kInventory) return near;
    Scene* location = nullptr;
    Scene* menu = nullptr;
    for (Scene* scene : game.scenes()) {
        if (!scene->isShown() || scene->form() == windows::kInventory) continue;
        if (inFront(scene->form())) return scene;
        if (scene->form() == windows::kMenu) {
            menu = scene;
        } else if (!location) {
            location = scene;
        }
    }
    if (location) return location;
    if (menu) return menu;
    return near;
}

void show(Game& game, Scene* near, const std::string& words, int ms) {
    if (Scene* where = whereThePlayerLooks(game, near)) {
        game.platform().line(*where, tr(words), ms);
    }
}

}  // namespace kyrvo::lines

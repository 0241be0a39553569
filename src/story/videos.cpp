#include "story/videos.h"

#include <array>

#include "core/game.h"
#include "core/translate.h"
#include "story/windows.h"

namespace kyrvo::videos {

std::string file(int n) {
    const std::string folder = isCzech() ? "Files\\" : "Files\\" + language() + "\\";
    return folder + "32210_" + std::to_string(n) + ".orxv";
}

bool& present(MenuState& m, int video) {
    const std::array<bool*, kCount> flags{&m.introFilePresent, &m.mineArrivalFilePresent, &m.revelationFilePresent,
                                          &m.outroFilePresent, &m.defeatFilePresent, &m.creditsFilePresent};
    return *flags.at(static_cast<size_t>(video));
}

bool* reached(MenuState& m, int video) {
    const std::array<bool*, kCount> flags{&m.introReached, &m.mineArrivalReached, &m.revelationReached,
                                          &m.outroReached, nullptr,       &m.creditsReached};
    return flags.at(static_cast<size_t>(video));
}

void playFile(Game& game, const std::string& path) {
    game.state().menu.videoToPlay = path;
    game.showModal(windows::kVideoPlayer);
}

bool play(Game& game, int video) {
    MenuState& menu = game.state().menu;
    if (!present(menu, video)) return false;
    if (bool* seen = reached(menu, video)) *seen = true;
    playFile(game, file(video));
    return true;
}

bool playOnce(Game& game, int video) {
    bool* seen = reached(game.state().menu, video);
    if (seen && *seen) return false;
    return play(game, video);
}

}  // namespace kyrvo::videos

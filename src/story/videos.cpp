/*
 * Turns story videos into paths and back, and plays them in the player window while keeping the
 * menu's presence and reached flags. play checks presence, marks the video reached, then shows it.
 * playOnce first checks the reached flag, so the defeat video, which has none, plays each time it
 * is present.
 */
#include "story/videos.h"

#include "core/game.h"
#include "core/translate.h"
#include "story/windows.h"

namespace kyrvo::videos {

std::string file(Video video) {
    const std::string folder = isCzech() ? "Files\\" : "Files\\" + language() + "\\";
    return folder + std::string(nameOf(video));
}

// Only the part after the last slash or backslash is compared, so "Files\<language>\32210_3.orxv"
// and a bare "32210_3.orxv" both give Outro.
std::optional<Video> named(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const File& f : kFiles) {
        if (f.name == name) return f.video;
    }
    return std::nullopt;
}

bool& present(MenuState& m, Video video) {
    // The array follows the order of Video, so the cast index picks the matching flag; at() throws
    // for an index past the sixth.
    const std::array<bool*, kCount> flags{&m.introFilePresent,      &m.mineArrivalFilePresent,
                                          &m.revelationFilePresent, &m.outroFilePresent,
                                          &m.defeatFilePresent,     &m.creditsFilePresent};
    return *flags.at(static_cast<size_t>(video));
}

bool* reached(MenuState& m, Video video) {
    const std::array<bool*, kCount> flags{
        &m.introReached, &m.mineArrivalReached, &m.revelationReached, &m.outroReached,
        nullptr,         &m.creditsReached};
    return flags.at(static_cast<size_t>(video));
}

void showInPlayer(Game& game, Video video) {
    game.state().menu.videoToPlay = file(video);
    Scene& player = game.scene(windows::kVideoPlayer);
    if (auto* screen = dynamic_cast<Screen*>(&player)) screen->choose(video);
    player.showModal();
}

bool play(Game& game, Video video) {
    MenuState& menu = game.state().menu;
    if (!present(menu, video)) return false;
    if (bool* seen = reached(menu, video)) *seen = true;
    showInPlayer(game, video);
    return true;
}

bool playOnce(Game& game, Video video) {
    bool* seen = reached(game.state().menu, video);
    if (seen && *seen) return false;
    return play(game, video);
}

}  // namespace kyrvo::videos

#pragma once
// The six story videos, each with its file, and the one way the story plays them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/media.h"

namespace kyrvo {
class Game;
struct MenuState;

// In the order of their files' numbers, which the menu's video variables number them by too.
enum class Video : std::uint8_t { Intro, MineArrival, Revelation, Outro, Defeat, Credits };

}  // namespace kyrvo

namespace kyrvo::videos {

struct File {
    Video video;
    std::string_view name;
};
inline constexpr std::array<File, 6> kFiles{{
    {Video::Intro, "32210_0.orxv"},
    {Video::MineArrival, "32210_1.orxv"},
    {Video::Revelation, "32210_2.orxv"},
    {Video::Outro, "32210_3.orxv"},
    {Video::Defeat, "32210_4.orxv"},
    {Video::Credits, "32210_5.orxv"},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            if (static_cast<std::size_t>(kFiles[i].video) != i) return false;
        }
        return true;
    }(),
    "kFiles lists every video in the order of its name");
inline constexpr int kCount = static_cast<int>(kFiles.size());
inline constexpr std::array<Video, kFiles.size()> kAll = [] {
    std::array<Video, kFiles.size()> all{};
    for (std::size_t i = 0; i < kFiles.size(); ++i) all[i] = kFiles[i].video;
    return all;
}();

constexpr std::string_view nameOf(Video video) {
    return kFiles.at(static_cast<std::size_t>(video)).name;
}

// "Files\32210_3.orxv": the path the game names a video by, relative to the program folder;
// another edition than the Czech has its own narrated videos in Files\<language>\.
std::string file(Video video);
// The video a path of the game names ("Files\32210_3.orxv", in any edition's folder), if any.
std::optional<Video> named(std::string_view path);

// Whether the video's file was there when the menu last loaded (introFilePresent to
// creditsFilePresent).
bool& present(MenuState& menu, Video video);
// The flag that unlocks the video's menu button once reached (introReached to creditsReached), or
// nullptr for the defeat video, which has no button.
bool* reached(MenuState& menu, Video video);

// The window the videos play in, as the story reaches it by its name: told which video before
// it loads.
class Screen {
  public:
    virtual void choose(Video video) = 0;

  protected:
    ~Screen() = default;
};

// Plays a video the way every caller does: names its file in videoToPlay, which the save record
// keeps, and waits in the player window until it is closed. Callers check the file's presence
// flag first.
void showInPlayer(Game& game, Video video);
// Plays a story video in the player window and waits until it is closed: only when its file is
// present, and marking it reached first. Returns whether it played.
bool play(Game& game, Video video);
// The same, only the first time in a game: a video already reached is not shown again.
bool playOnce(Game& game, Video video);

}  // namespace kyrvo::videos

#pragma once
// What the game plays: its sounds and its videos, each by a name the story gives it
// (story/sounds.h, story/videos.h) in one table with its file. Core and the platforms pass the
// names on and never look inside; the program's wiring hands the platform the story's table at
// start (Platform::setMediaFiles).

#include <cstdint>
#include <string>

#include "core/sound_levels.h"

namespace kyrvo {

enum class Sound : std::uint8_t;
enum class Video : std::uint8_t;

// The files of the sounds and videos as the game names them, relative to the program folder:
// "Files\h1.mp3", "Files\32210_3.orxv"; another edition than the Czech has its own recorded
// lines and videos in Files\<language>\.
struct MediaFiles {
    std::string (*soundFile)(Sound) = nullptr;
    SoundKind (*soundKind)(Sound) = nullptr;
    std::string (*videoFile)(Video) = nullptr;
};

}  // namespace kyrvo

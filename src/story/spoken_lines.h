#pragma once
// The words of every recorded line, read by the build from the same assets/sounds/*.say files
// the recordings are synthesised from, so what the player reads is what the voice says.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kyrvo::speech {

struct Line {
    std::string_view sound;    // the file the scenes play, "h1.mp3"
    std::string_view speaker;  // the voice that speaks it (assets/sounds/voices.txt)
    std::string_view words;
    int wordsPerMinute = 0;  // the voice's speed
};

// Every recorded line; generated at build time (tools/spoken_lines.cmake).
std::span<const Line> allLines();
// The line recorded in a sound file, or nullptr for effects and music.
const Line* lineOf(std::string_view sound);

// How long a line's words stay up: as long as the voice takes to say them, and never shorter
// than a comfortable reading of them.
int subtitleMs(const Line& line);

// Whether a box shows the very words that are spoken, up to case of the Latin letters,
// spacing and punctuation; then the box is their subtitle.
bool sameWords(std::string_view a, std::string_view b);

struct Subtitle {
    std::string words;
    int ms = 0;
};
// What to show while a sound plays with `boxText` in a box at the same time (empty for none):
// nothing for effects and music, nor for a line the box already spells out.
std::optional<Subtitle> subtitleFor(std::string_view sound, std::string_view boxText = {});

}  // namespace kyrvo::speech

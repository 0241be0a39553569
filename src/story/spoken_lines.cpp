#include "story/spoken_lines.h"

#include <algorithm>

#include "core/translate.h"

namespace kyrvo::speech {

namespace {

// Characters, not bytes: the Czech letters take two bytes each and are read as one.
int characters(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Measured against the recordings: a voice takes about as long as if each of its words per
// minute were four letters (spaces and stops count), plus the lead-in and the fade-out the
// recordings are padded with. Long drawn-out vowels run longer, but those lines have boxes.
constexpr int kPaddingMs = 600;
constexpr int kCharactersPerWord = 4;
// A slow reader manages fifteen characters a second after a second to find the line.
constexpr int kReadingStartMs = 1000;
constexpr int kReadCharactersPerSecond = 15;
constexpr int kShortestMs = 2000;

std::string normalised(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            out += c;
        } else if (u >= 'A' && u <= 'Z') {
            out += static_cast<char>(u - 'A' + 'a');
        } else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            out += c;
        }
    }
    return out;
}

}  // namespace

const Line* lineOf(std::string_view sound) {
    for (const Line& line : allLines()) {
        if (line.sound == sound) return &line;
    }
    return nullptr;
}

int subtitleMs(const Line& line) {
    const int chars = characters(line.words);
    const int speaking =
        line.wordsPerMinute > 0
            ? kPaddingMs + chars * 60000 / (kCharactersPerWord * line.wordsPerMinute)
            : 0;
    const int reading = kReadingStartMs + chars * 1000 / kReadCharactersPerSecond;
    return std::max({speaking, reading, kShortestMs});
}

bool sameWords(std::string_view a, std::string_view b) {
    return normalised(a) == normalised(b);
}

std::optional<Subtitle> subtitleFor(std::string_view sound, std::string_view boxText) {
    const Line* line = lineOf(sound);
    if (!line || line->words.empty()) return std::nullopt;
    // The box is shown translated, so the words are compared in the player's language too.
    const std::string words = tr(line->words);
    if (!boxText.empty() && sameWords(words, tr(boxText))) return std::nullopt;
    return Subtitle{words, subtitleMs(*line)};
}

}  // namespace kyrvo::speech

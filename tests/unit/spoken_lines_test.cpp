// The words of the recorded lines: every line the scenes play has them, they stay up long
// enough to be heard out and read, and a box that spells them out makes a subtitle needless.

#include "story/spoken_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "story/sounds.h"

namespace kyrvo {
namespace {

TEST(SpokenLines, EverySpokenSoundHasItsWordsAndEffectsAndMusicHaveNone) {
    const std::string_view unspoken[] = {sounds::nameOf(Sound::TelephoneRing),
                                         sounds::nameOf(Sound::Shot),
                                         sounds::nameOf(Sound::Lounge)};
    for (const sounds::File& file : sounds::kFiles) {
        const std::string_view sound = file.name;
        const bool spoken = std::ranges::find(unspoken, sound) == std::end(unspoken);
        const speech::Line* line = speech::lineOf(sound);
        EXPECT_EQ(line != nullptr, spoken) << sound;
        if (line) {
            EXPECT_FALSE(line->words.empty()) << sound;
            EXPECT_GT(line->wordsPerMinute, 0) << sound;
        }
    }
    // And no recording is written for a file the game never plays.
    for (const speech::Line& line : speech::allLines()) {
        EXPECT_NE(std::ranges::find(sounds::kFiles, line.sound, &sounds::File::name),
                  sounds::kFiles.end())
            << line.sound;
    }
}

TEST(SpokenLines, WordsAreReadAsTheVoiceSaysThemOnOneLine) {
    const speech::Line* boss = speech::lineOf(sounds::nameOf(Sound::Boss));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->speaker, "boss");
    EXPECT_EQ(boss->words, "Tak ty ses odvážil až sem. Vítej u mě. Odsud už nikdo neodchází.");
    for (const speech::Line& line : speech::allLines()) {
        EXPECT_EQ(line.words.find('\n'), std::string_view::npos) << line.sound;
        EXPECT_NE(line.words.front(), ' ') << line.sound;
        EXPECT_NE(line.words.back(), ' ') << line.sound;
    }
}

TEST(SpokenLines, SubtitlesLastAsLongAsTheVoiceAndAtLeastAComfortableRead) {
    const std::string fortyLetters(40, 'a');
    const std::string eightyLetters(80, 'a');
    const speech::Line quick{"q.mp3", "q", "Jo.", 170};
    const speech::Line slowShort{"s.mp3", "s", fortyLetters, 100};
    const speech::Line fastShort{"f.mp3", "f", fortyLetters, 170};
    const speech::Line fastLong{"l.mp3", "f", eightyLetters, 170};
    const speech::Line czech{"c.mp3", "c", "ěščřžýáíéůúěščřžýáíéůúěščřžýáíéůúěščřžýá", 100};

    const speech::Line hurried{"h.mp3", "h", fortyLetters, 1000};

    EXPECT_GE(speech::subtitleMs(quick), 2000) << "a word is still read, not flashed";
    EXPECT_GT(speech::subtitleMs(slowShort), speech::subtitleMs(fastShort));
    EXPECT_GT(speech::subtitleMs(fastLong), speech::subtitleMs(fastShort));
    // However fast the voice, forty letters stay up for a slow reader: a second to find them,
    // fifteen letters a second.
    EXPECT_GE(speech::subtitleMs(hurried), 1000 + 40 * 1000 / 15);
    // A Czech letter is one letter, though it takes two bytes.
    EXPECT_EQ(speech::subtitleMs(czech), speech::subtitleMs(slowShort));
    // The boss's greeting, measured from its recording: 8.3 s.
    EXPECT_GE(speech::subtitleMs(*speech::lineOf(sounds::nameOf(Sound::Boss))), 8300);
}

TEST(SpokenLines, ABoxWithTheSameWordsIsTheirSubtitle) {
    struct Case {
        std::string_view a, b;
        bool same;
    } cases[] = {
        {"Máš málo peněz", "Máš málo peněz", true},
        {"Máš málo peněz!", "  Máš  málo\r\npeněz. ", true},
        {"Co je, mám práci...", "co je mám práci", true},
        {"Máš málo peněz", "Máš málo peněž", false},
        {"Hej, ty! Kam se tlačíš?", "Kam si myslíš že deš??", false},
        {"Jo, dík", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::sameWords(c.a, c.b), c.same) << c.a << " | " << c.b;
}

TEST(SpokenLines, ASubtitleComesForSpokenWordsThatNoBoxShows) {
    // No box: the words.
    auto barman = speech::subtitleFor(sounds::nameOf(Sound::Barman));
    ASSERT_TRUE(barman);
    EXPECT_EQ(barman->words, speech::lineOf(sounds::nameOf(Sound::Barman))->words);
    EXPECT_EQ(barman->ms, speech::subtitleMs(*speech::lineOf(sounds::nameOf(Sound::Barman))));
    // A box that says something else: the words.
    auto guard = speech::subtitleFor(sounds::nameOf(Sound::Guard1), "Kam si myslíš že deš??");
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->words, "Hej, ty! Kam se tlačíš? Tady nemáš co dělat, vypadni.");
    // A box that says them: nothing; nor for an effect.
    EXPECT_FALSE(speech::subtitleFor(sounds::nameOf(Sound::BarmanRefuses), "Máš málo peněz"));
    EXPECT_FALSE(speech::subtitleFor(sounds::nameOf(Sound::Shot)));
    EXPECT_FALSE(speech::subtitleFor("nothing.mp3"));
}

}  // namespace
}  // namespace kyrvo

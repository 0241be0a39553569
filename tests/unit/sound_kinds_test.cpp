// Every sound file is music, speech or an effect, so that the player's level for that kind is
// the one it is heard at.

#include <gtest/gtest.h>

#include <string_view>

#include "story/sounds.h"
#include "story/spoken_lines.h"

namespace kyrvo {
namespace {

TEST(SoundKinds, EachFileHasTheKindItIsHeardAs) {
    struct Case {
        std::string_view file;
        SoundKind kind;
    };
    const Case cases[] = {
        {sounds::kLounge, SoundKind::Music},
        {sounds::kShot, SoundKind::Effects},
        {sounds::kTelephoneRing, SoundKind::Effects},
        {sounds::kBoss, SoundKind::Speech},
        // As the commands name them: in their folder, or the folder of another edition.
        {"Files\\h2.mp3", SoundKind::Speech},
        {"Files\\en\\f3.mp3", SoundKind::Speech},
        {"/usr/share/kyrvo/Files/lounge.mid", SoundKind::Music},
        // A file of no table (a new one, a typo) is heard at the effects' level, never not at all.
        {"thunder.mp3", SoundKind::Effects},
    };
    for (const Case& c : cases) EXPECT_EQ(sounds::kindOf(c.file), c.kind) << c.file;
}

TEST(SoundKinds, TheSpeechLevelIsForTheRecordedLinesAndOnlyThem) {
    for (const sounds::File& f : sounds::kFiles) {
        EXPECT_EQ(f.kind == SoundKind::Speech, speech::lineOf(f.name) != nullptr) << f.name;
    }
}

}  // namespace
}  // namespace kyrvo

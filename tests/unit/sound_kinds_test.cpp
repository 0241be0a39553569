// Every sound is music, speech or an effect, so that the player's level for that kind is the
// one it is heard at.

#include <gtest/gtest.h>

#include "story/sounds.h"
#include "story/spoken_lines.h"

namespace kyrvo {
namespace {

TEST(SoundKinds, EachSoundHasTheKindItIsHeardAs) {
    struct Case {
        Sound sound;
        SoundKind kind;
    };
    const Case cases[] = {
        {Sound::Lounge, SoundKind::Music},          {Sound::Shot, SoundKind::Effects},
        {Sound::TelephoneRing, SoundKind::Effects}, {Sound::Boss, SoundKind::Speech},
        {Sound::BarmanRefuses, SoundKind::Speech},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sounds::kindOf(c.sound), c.kind) << sounds::nameOf(c.sound);
    }
}

TEST(SoundKinds, TheSpeechLevelIsForTheRecordedLinesAndOnlyThem) {
    for (const sounds::File& f : sounds::kFiles) {
        EXPECT_EQ(f.kind == SoundKind::Speech, speech::lineOf(f.name) != nullptr) << f.name;
    }
}

}  // namespace
}  // namespace kyrvo

// Sounds go out exactly as the walkthroughs read them ("Play Files\h2.mp3"), from the folder of
// the edition, and only for files that are there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/translate.h"
#include "shell/scene_directory.h"
#include "story/media_files.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

std::filesystem::path withFiles(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Files");
    return folder;
}

class SoundCommands : public ::testing::Test {
  protected:
    SoundCommands() {
        platform.setDriver(&driver);
        game.platform().setMediaFiles(kMediaFiles);
    }
    ~SoundCommands() override { setLanguage("cs"); }
    void place(const std::string& name) {
        std::filesystem::create_directories((folder / "Files" / name).parent_path());
        std::ofstream(folder / "Files" / name) << "x";
    }
    using Commands = std::vector<std::string>;

    testing::FreshFolder fresh;
    std::filesystem::path folder = withFiles(fresh);
    testing::NoDriver driver;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
};

TEST_F(SoundCommands, PlayAndStopNameTheFileRelativeToTheProgramFolder) {
    place("h2.mp3");
    place("lounge.mid");
    game.sound().play(Sound::BarmanRefuses);
    game.sound().play(Sound::Lounge);
    game.sound().stop(Sound::Lounge);
    EXPECT_EQ(platform.mediaCommands(),
              (Commands{"Play Files\\h2.mp3", "Play Files\\lounge.mid", "Stop Files\\lounge.mid"}));
}

TEST_F(SoundCommands, AMissingFileIsSkippedSilently) {
    place("call.mp3");
    game.sound().play(Sound::Cop1);
    game.sound().stop(Sound::Cop1);
    game.sound().play(Sound::TelephoneRing);
    std::filesystem::create_directories(folder / "Files" / "v1.mp3");  // a folder is no sound
    game.sound().play(Sound::DyingMan1);
    EXPECT_EQ(platform.mediaCommands(), (Commands{"Play Files\\call.mp3"}));
    EXPECT_EQ(game.answers(), 1u) << "a skipped sound is nothing the player heard";
}

// Another edition speaks its recorded lines from its own folder, and where its recording is
// missing not at all, even with the Czech one beside it; effects and music are the same files.
TEST_F(SoundCommands, AnotherEditionSpeaksOnlyItsOwnRecordings) {
    setLanguage("en", KYRVO_TEST_LOCALEDIR);
    for (const char* name : {"h1.mp3", "en/h1.mp3", "h2.mp3", "shot.mp3", "lounge.mid"}) {
        place(name);
    }
    game.sound().play(Sound::Barman);
    game.sound().play(Sound::BarmanRefuses);
    game.sound().play(Sound::Shot);
    game.sound().stop(Sound::Lounge);
    EXPECT_EQ(platform.mediaCommands(), (Commands{"Play Files\\en\\h1.mp3", "Play Files\\shot.mp3",
                                                  "Stop Files\\lounge.mid"}));
}

// The game reaches the platform through a watcher of its own; the player's levels and the
// table of files must reach the real one, which plays and applies them, and F2 its settings
// window.
TEST_F(SoundCommands, LevelsAndFilesGoThroughToThePlatformItself) {
    const SoundLevels chosen{30, 60, 90, true};
    game.platform().setSoundLevels(chosen);
    EXPECT_EQ(platform.soundLevels(), chosen);
    EXPECT_EQ(game.platform().soundLevels(), chosen);
    EXPECT_EQ(platform.soundKind(Sound::Lounge), SoundKind::Music);
    EXPECT_EQ(platform.soundFile(Sound::BarmanRefuses), "Files\\h2.mp3");
    EXPECT_EQ(platform.videoFile(Video::Credits), "Files\\32210_5.orxv");
}

}  // namespace
}  // namespace kyrvo

// Sound commands go out exactly as the game words them, and only for files that are there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/game.h"
#include "shell/scene_directory.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"
#include "support/fresh_folder.h"

namespace kyrvo {
namespace {

std::filesystem::path withFiles(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Files");
    return folder;
}

class SoundCommands : public ::testing::Test {
protected:
    SoundCommands() { platform.setDriver(&driver); }
    void place(const char* name) { std::ofstream(folder / "Files" / name) << "x"; }

    testing::FreshFolder fresh;
    std::filesystem::path folder = withFiles(fresh);
    testing::NoDriver driver;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
};

TEST_F(SoundCommands, PlayAndStopNameTheFileRelativeToTheProgramFolder) {
    place("h2.mp3");
    place("lounge.mid");
    game.sound().play("h2.mp3");
    game.sound().play("lounge.mid");
    game.sound().stop("lounge.mid");
    EXPECT_EQ(platform.mediaCommands(),
              (std::vector<std::string>{"Play Files\\h2.mp3", "Play Files\\lounge.mid",
                                        "Stop Files\\lounge.mid"}));
}

TEST_F(SoundCommands, AMissingFileIsSkippedSilently) {
    place("call.mp3");
    game.sound().play("f1.mp3");
    game.sound().stop("f1.mp3");
    game.sound().play("call.mp3");
    std::filesystem::create_directories(folder / "Files" / "v1.mp3");  // a folder is no sound
    game.sound().play("v1.mp3");
    EXPECT_EQ(platform.mediaCommands(), (std::vector<std::string>{"Play Files\\call.mp3"}));
}

// The game reaches the platform through a watcher of its own; the player's levels and the kinds
// of the files must reach the real one, which applies them, and F2 its settings window.
TEST_F(SoundCommands, LevelsAndKindsGoThroughToThePlatformItself) {
    const SoundLevels chosen{30, 60, 90, true};
    game.platform().setSoundLevels(chosen);
    EXPECT_EQ(platform.soundLevels(), chosen);
    EXPECT_EQ(game.platform().soundLevels(), chosen);
    game.platform().setSoundKinds([](std::string_view file) {
        return file == "lounge.mid" ? SoundKind::Music : SoundKind::Speech;
    });
    EXPECT_EQ(platform.soundKindOf("lounge.mid"), SoundKind::Music);
    EXPECT_EQ(platform.soundKindOf("h2.mp3"), SoundKind::Speech);
}

}  // namespace
}  // namespace kyrvo

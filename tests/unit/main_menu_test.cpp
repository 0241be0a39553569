// Main menu rules that a script cannot reach: the title animation over whole cycles and its
// band edges, and changes made to the menu while it is closed.

#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/game.h"
#include "core/version.h"
#include "shell/scene_directory.h"
#include "story/progress.h"
#include "support/fresh_folder.h"
#include "support/hostile_files.h"
#include "support/no_driver.h"
#include "support/runner.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

using testing::NoDriver;

// `NoDriver` is registered in the constructor, and the menu reference is taken from `game`, which
// is declared before it.
class MainMenuTest : public ::testing::Test {
  protected:
    MainMenuTest() { platform.setDriver(&driver); }
    NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
    MainMenu& menu = game.scene<MainMenu>();
};

// The words the title may show while it stands outside the band.
const std::set<std::string> kWords{"Dolly", "Marky", "Bunny", "Micha", "Qwery", "Abnrx",
                                   "Frqzi", "Drzid", "Roqlr", "Moghy", "Troly", "Pwqrs",
                                   "Tfrsa", "Prfgs", "Qnrfk", "Rrbfg", "Qcfsa", "Drwsz"};

TEST_F(MainMenuTest, TitleReadsKyrvoExactlyWhileItsLeftEdgeIsStrictlyInsideTheBand) {
    menu.show();
    int inside = 0, outside = 0, drawn = 0;
    // Two whole cycles of about 15.7 s each.
    for (int tick = 0; tick < 320; ++tick) {
        // The position is taken before the tick and the text after it, so each text is checked
        // against where the title stood when that tick began.
        const int x = menu.left("Label3");
        const std::string before = menu.text("Label3");
        platform.advance(100);
        const std::string after = menu.text("Label3");
        if (x > 1440 && x < 2640) {
            ++inside;
            EXPECT_EQ(after, "Kyrvo") << "x=" << x;
        } else {
            ++outside;
            // An unchanged text is allowed because a draw can pick the word already shown.
            EXPECT_TRUE(kWords.count(after) || after == before) << "x=" << x << " " << after;
            if (after != before) ++drawn;
        }
        EXPECT_EQ(menu.text("Label5"), after);
        // Label5 always mirrors Label3's text, 20 units to its right.
        EXPECT_EQ(menu.left("Label5"), menu.left("Label3") + 20);
    }
    // Both counts must be large, so the loop really passed through the band and out of it.
    EXPECT_GT(inside, 150);
    EXPECT_GT(outside, 50);
    EXPECT_GT(drawn, outside / 2) << "outside the band a word is drawn on every tick";
}

TEST_F(MainMenuTest, TitleDrawsAWordAtExactlyTheBandEdges) {
    menu.show();
    // Both edges count as outside the band, so a title set to "Kyrvo" exactly there must get a
    // word drawn.
    for (int edge : {1440, 2640}) {
        bool changed = false;
        // A draw may keep the text (the 22nd word), so try several moments.
        for (int attempt = 0; attempt < 20 && !changed; ++attempt) {
            menu.setText("Label3", "Kyrvo");
            menu.setLeft("Label3", edge);
            platform.advance(100);
            changed = menu.text("Label3") != "Kyrvo";
        }
        EXPECT_TRUE(changed) << "edge " << edge;
    }
    // One unit inside each edge, the title must read "Kyrvo" again after a single tick, even
    // starting from "Dolly".
    for (int inside : {1441, 2639}) {
        menu.setText("Label3", "Dolly");
        menu.setLeft("Label3", inside);
        platform.advance(100);
        EXPECT_EQ(menu.text("Label3"), "Kyrvo") << inside;
    }
}

TEST_F(MainMenuTest, TitleStartsHomeAndMovesRightOnTheTangentCurve) {
    menu.show();
    EXPECT_EQ(menu.left("Label3"), 1800);
    platform.advance(100);
    EXPECT_EQ(menu.left("Label3"), 1805);  // 1800 + 250 * tan(0.02)
    // The phase grows by 0.02 each 100 ms tick. Tangent repeats every π, so a cycle takes π / 0.02
    // ≈ 157 ticks ≈ 15.7 s.
    EXPECT_FLOAT_EQ(menu.titlePhase(), 0.02f);
}

TEST_F(MainMenuTest, EndingTheGameWhileTheMenuIsClosedLoadsTheMenuHiddenFirst) {
    menu.close();
    game.state().menu.gameInProgress = true;
    progress::ended(game);  // the game-over card does this
    // The menu was closed, so `progress::ended` must load it, but only hidden.
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_FALSE(menu.isShown());
    EXPECT_EQ(menu.text("Label4"), "Verze: " + std::string(kVersionText))
        << "the load handler ran first";
    EXPECT_FALSE(menu.enabled("Command19")) << "the change applies after the load";
    menu.show();
    EXPECT_TRUE(menu.isShown());
    // Command19 stays disabled, so showing the menu did not rerun the load handler and undo the
    // change.
    EXPECT_FALSE(menu.enabled("Command19")) << "showing a loaded menu does not load it again";
}

// The menu reads the videos file before it shows: whatever stands there, it shows at once, and a
// file it cannot take as a count unlocks nothing.
TEST(MainMenuVideosFile, AnythingButASmallFileUnlocksNothingAndNeverHoldsTheMenuUp) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
        bool unlocked;
    };
    // `bytes` is captured by value, so each writer keeps its own text after the call to `content`
    // returns.
    const auto content = [](std::string bytes) {
        return [bytes](const std::filesystem::path& at) { std::ofstream(at) << bytes; };
    };
    const Case cases[] = {
        {"five", content("5"), true},
        {"five and a line break", content("5\r\n"), true},
        {"a FIFO", testing::plantFifo, false},
        {"a link to /dev/zero", testing::plantEndlessDevice, false},
        {"five and a gigabyte after",
         [](const std::filesystem::path& at) { testing::plantHugeFile(at, 1u << 30); }, false},
    };
    const testing::HangGuard guard;
    for (const Case& c : cases) {
        // Every case builds its own folder, platform and game, so no file or state carries over to
        // the next case.
        testing::FreshFolder folder;
        testing::Runner::writeAssetFiles(folder);
        // save0.saw is the file the menu reads before it shows.
        c.plant(folder.path() / "save0.saw");
        // A huge file begins with its count, so only the bound keeps it from unlocking.
        if (std::string(c.name).starts_with("five and a g")) {
            // Opening with in|out does not truncate the file, so this overwrites only the first
            // byte with "5" and leaves the rest of the gigabyte in place.
            std::fstream(folder.path() / "save0.saw", std::ios::in | std::ios::out) << "5";
        }
        testing::NoDriver driver;
        testing::ScriptedPlatform platform(folder);
        platform.setDriver(&driver);
        Game game(platform, sceneByForm);
        const unsigned long long before = testing::bytesReadSoFar();
        game.scene<MainMenu>().show();
        // 1u << 20 is 1,048,576 bytes, about a thousandth of the planted gigabyte.
        EXPECT_LE(testing::bytesReadSoFar() - before, 1u << 20) << c.name;
        // All five buttons must be enabled together when the count is read, or all stay disabled.
        for (const char* button : {"Command8", "Command9", "Command12", "Command13", "Command18"}) {
            EXPECT_EQ(game.scene<MainMenu>().enabled(button), c.unlocked) << c.name << button;
        }
    }
}

}  // namespace
}  // namespace kyrvo

// The credits' information box, whose file line depends on where the program lies, and the
// making-of's rule that every slide shows exactly one picture.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/version.h"
#include "extras/credits.h"
#include "extras/making_of.h"
#include "shell/scene_directory.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

// Answers every message box with OK and keeps what it said.
class BoxReader : public testing::Driver {
  public:
    explicit BoxReader(testing::ScriptedPlatform& platform) : platform_(platform) {}
    // Called whenever the game waits on a message box: it records the topmost box and answers it
    // OK before checking the game's condition. It throws if no box is up or the wait is still
    // unmet, so an unexpected or unanswered box fails the test.
    void pumpUntil(const std::function<bool()>& done, const std::string& what) override {
        auto* box = platform_.topBox();
        if (!box) throw std::runtime_error("unexpected wait for " + what);
        boxes.push_back(box->box);
        box->answer = Answer::Ok;
        if (!done()) throw std::runtime_error("still waiting for " + what);
    }
    // Each box answered, in order, so a test can count them and check their title, buttons, icon
    // and text.
    std::vector<MessageBox> boxes;

  private:
    testing::ScriptedPlatform& platform_;
};

TEST(CreditsTest, VersionLineShowsTheApplicationInformationWithTheProgramFile) {
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    BoxReader reader{platform};
    platform.setDriver(&reader);
    Game game{platform, sceneByForm};
    Credits& credits = game.scene<Credits>();
    credits.show();
    // Clicking the version line must raise exactly one box; the ASSERT below guards the indexing
    // of boxes[0].
    credits.click("Label19");
    ASSERT_EQ(reader.boxes.size(), 1u);
    EXPECT_EQ(reader.boxes[0].title, "Kyrvo");
    EXPECT_EQ(reader.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(reader.boxes[0].icon, Icon::None);
    // The file line is the fresh folder joined with "kyrvo", so the expected text follows wherever
    // the platform places the program; every line is separated by \r\n.
    EXPECT_EQ(reader.boxes[0].text,
              "Informace o aplikaci:\r\n"
              "\r\n"
              "Název: Kyrvo\r\n"
              "Titulek: Kyrvo\r\n"
              "Verze: " +
                  std::string(kVersionNumber) +
                  "\r\n"
                  "Soubor: " +
                  (folder.path() / "kyrvo").string() +
                  "\r\n"
                  "Autor: ORX Software\r\n"
                  "Copyright: © 2026 ORX Software");
}

TEST(MakingOfTest, EachSlideShowsExactlyOnePictureAndTheLastTickLeavesTheWindowClosed) {
    testing::NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    platform.setDriver(&driver);
    Game game{platform, sceneByForm};
    MakingOf& show = game.scene<MakingOf>();
    // The picture up after each tick, from the opening (tick 0) to the last slide.
    const std::array<const char*, 13> expected{"Image11", "Image1",  "Image2", "Image3", "Image4",
                                               "Image5",  "Image6",  "Image7", "Image8", "Image9",
                                               "Image10", "Image11", "Image11"};
    show.show();
    // Tick 0 is checked right after show() without advancing time. Each later tick advances the
    // platform by 5000 and must leave the counter equal to the tick: for example, tick 11 comes
    // after 55000 in all and shows Image11 again.
    for (size_t tick = 0; tick < expected.size(); ++tick) {
        if (tick > 0) platform.advance(5000);
        ASSERT_TRUE(show.isLoaded()) << "tick " << tick;
        EXPECT_EQ(show.slideCounter(), tick);
        std::vector<std::string> shown;
        // Only visible picture controls count, so a slide that left an earlier picture up would
        // yield two names and fail.
        for (const auto& c : show.controls()) {
            if (c.kind() == ControlKind::Picture && c.visible) shown.push_back(c.name());
        }
        EXPECT_EQ(shown, std::vector<std::string>{expected[tick]}) << "tick " << tick;
    }
    // One more 5000 step after tick 12 reaches the closing tick, which must unload the window
    // rather than build it again.
    platform.advance(5000);
    EXPECT_EQ(show.slideCounter(), MakingOf::kClosingTick);
    EXPECT_FALSE(show.isLoaded()) << "the closing tick must not build the window again";
    // A further 60000, twelve intervals, must change neither the counter nor the loaded state.
    platform.advance(60000);
    EXPECT_FALSE(show.isLoaded());
    EXPECT_EQ(show.slideCounter(), MakingOf::kClosingTick) << "no tick after the close";
}

}  // namespace
}  // namespace kyrvo

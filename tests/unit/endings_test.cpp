// The victory card, which only the boss fight opens: its click plays the credits video when the
// file is there and leads back to the menu either way.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "endings/victory_card.h"
#include "menu/main_menu.h"
#include "shell/scene_directory.h"
#include "support/fresh_folder.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

// Closes whatever modal window the game waits for, noting which it was.
class ClosingDriver : public testing::Driver {
  public:
    explicit ClosingDriver(testing::ScriptedPlatform& p) : platform(p) {}
    void pumpUntil(const std::function<bool()>& done, const std::string& what) override {
        Scene* modal = platform.topModal();
        if (!modal) throw std::runtime_error("unexpected wait for " + what);
        waited.push_back(modal->form());
        modal->close();
        if (!done()) throw std::runtime_error("still waiting for " + what);
    }
    testing::ScriptedPlatform& platform;
    std::vector<std::string> waited;
};

class VictoryCardTest : public ::testing::Test {
  protected:
    VictoryCardTest() { platform.setDriver(&driver); }
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    ClosingDriver driver{platform};
    Game game{platform, sceneByForm};
    VictoryCard& card = game.scene<VictoryCard>();
};

TEST_F(VictoryCardTest, ClickPlaysTheCreditsVideoWhenPresentThenShowsTheMenu) {
    game.state().menu.creditsFilePresent = true;
    card.show();
    card.clickWindow();
    EXPECT_EQ(driver.waited, std::vector<std::string>{"Form2"});
    EXPECT_EQ(game.state().menu.videoToPlay, "Files\\32210_5.orxv");
    EXPECT_TRUE(game.state().menu.creditsReached);
    EXPECT_FALSE(card.isLoaded());
    EXPECT_TRUE(game.scene<MainMenu>().isShown());
}

TEST_F(VictoryCardTest, WithoutTheCreditsVideoTheClickGoesStraightToTheMenu) {
    card.show();
    card.clickWindow();
    EXPECT_TRUE(driver.waited.empty());
    EXPECT_FALSE(game.state().menu.creditsReached);
    EXPECT_EQ(game.state().menu.videoToPlay, "");
    EXPECT_TRUE(game.scene<MainMenu>().isShown());
}

TEST_F(VictoryCardTest, ItsLinesOfTextTakeNoClick) {
    card.show();
    card.click("Label2");
    EXPECT_TRUE(card.isShown());
}

}  // namespace
}  // namespace kyrvo

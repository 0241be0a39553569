// The rules every window shares: created on first use, loaded hidden on first property access,
// state kept across closing, hit testing by design order.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "shell/scene_directory.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

// Shared between Probe's handlers and the tests, to check the order of load, unload and click
// events; the fixture clears it for each test.
std::vector<std::string> g_log;

class Probe : public Scene {
  public:
    explicit Probe(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable() {
        // The rectangles are (x, y, width, height), with the right edge excluded. Door is listed
        // before Wallet and covers it. Hidden is invisible, Off is disabled and lies over Under,
        // and Tick fires every 100 ms.
        static const SceneDesign d{
            .form = "FormProbe",
            .caption = "Kyrvo",
            .width = 100,
            .height = 100,
            .controls = {
                {.name = "Door", .kind = ControlKind::Picture, .rect = pxRect(10, 10, 40, 40)},
                {.name = "Wallet", .kind = ControlKind::Picture, .rect = pxRect(20, 20, 10, 10)},
                {.name = "Hidden",
                 .kind = ControlKind::Area,
                 .rect = pxRect(30, 60, 20, 20),
                 .visible = false},
                {.name = "Off",
                 .kind = ControlKind::Area,
                 .rect = pxRect(60, 0, 20, 20),
                 .enabled = false},
                {.name = "Under", .kind = ControlKind::Area, .rect = pxRect(60, 0, 20, 90)},
                {.name = "Item", .kind = ControlKind::ItemButton, .rect = pxRect(0, 80, 10, 10)},
                {.name = "Tick", .kind = ControlKind::Timer, .interval = 100},
            }};
        return d;
    }
    int loads = 0;
    int ticks = 0;

  protected:
    void onLoad() override {
        ++loads;
        g_log.push_back("load");
        // Lets a test tell by the Door's text alone that onLoad ran.
        setText("Door", "loaded");
    }
    void onUnload() override { g_log.push_back("unload"); }
    void onClick(std::string_view c) override {
        g_log.push_back("click " + std::string(c));
        if (c == "Wallet") {
            // Closes the scene from inside its own click handler; the next line shows that the
            // handler still runs to its end.
            close();
            g_log.push_back("after close");
        }
    }
    void onTick(std::string_view) override { ++ticks; }
};

using testing::NoDriver;

class SceneLifecycle : public ::testing::Test {
  protected:
    // g_log is global, so each test starts with an empty log.
    SceneLifecycle() {
        platform.setDriver(&driver);
        g_log.clear();
    }
    NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
};

TEST_F(SceneLifecycle, ReadingAPropertyOfAnUnloadedSceneLoadsItHiddenWithItsTimersRunning) {
    Probe& probe = game.scene<Probe>();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.loads, 0) << "creating the object must not load it";

    EXPECT_EQ(probe.text("Door"), "loaded");
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_FALSE(probe.isShown());
    // The scene is loaded but hidden, and its timer still fires at 100, 200 and 300 ms within 350
    // ms.
    platform.advance(350);
    EXPECT_EQ(probe.ticks, 3);

    probe.show();
    EXPECT_TRUE(probe.isShown());
    EXPECT_EQ(probe.loads, 1) << "showing a loaded scene must not load it again";
}

TEST_F(SceneLifecycle, ClosingKeepsTheObjectAndReloadingRebuildsControlsFromTheDesign) {
    Probe& probe = game.scene<Probe>();
    probe.show();
    probe.setVisible("Wallet", false);
    probe.close();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(&game.scene<Probe>(), &probe);
    EXPECT_EQ(game.findScene("FormProbe"), &probe);
    // Nothing ticks while the scene is closed, however much time passes.
    platform.advance(1000);
    EXPECT_EQ(probe.ticks, 0) << "a closed scene's timers stop";

    probe.show();
    // The Wallet was hidden before closing, but reloading rebuilds the controls from the design,
    // so it is visible again.
    EXPECT_TRUE(probe.visible("Wallet"));
    EXPECT_EQ(probe.loads, 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"load", "unload", "load"}));
}

TEST_F(SceneLifecycle, AHandlerThatClosesItsOwnSceneFinishesItsSteps) {
    Probe& probe = game.scene<Probe>();
    probe.show();
    probe.setVisible("Door", false);
    probe.click("Wallet");
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(g_log.back(), "after close");
}

TEST_F(SceneLifecycle, HitTestingFindsTheTopmostVisibleEnabledControlInDesignOrder) {
    Probe& probe = game.scene<Probe>();
    probe.show();
    // (25, 25) lies in both Door and Wallet. The Door wins because it comes first in design order,
    // and once it is hidden the Wallet is found.
    ASSERT_NE(probe.controlAt(25, 25), nullptr);
    EXPECT_EQ(probe.controlAt(25, 25)->name(), "Door") << "the door covers the wallet";
    probe.setVisible("Door", false);
    EXPECT_EQ(probe.controlAt(25, 25)->name(), "Wallet");
    EXPECT_EQ(probe.controlAt(35, 65), nullptr) << "hidden controls take no clicks";
    // (65, 5) lies in both Off and Under; Off is disabled, so the point goes to Under.
    EXPECT_EQ(probe.controlAt(65, 5)->name(), "Under") << "disabled controls let clicks through";
    EXPECT_EQ(probe.controlAt(5, 5), nullptr);
    EXPECT_EQ(probe.controlAt(50, 25), nullptr) << "the right edge is outside";
}

TEST_F(SceneLifecycle, ClickingAnItemButtonTogglesItsValue) {
    Probe& probe = game.scene<Probe>();
    probe.show();
    probe.click("Item");
    EXPECT_EQ(probe.value("Item"), 1);
    probe.click("Item");
    EXPECT_EQ(probe.value("Item"), 0);
}

TEST_F(SceneLifecycle, TimersTickInTimeOrderAndStopWhenDisabled) {
    Probe& probe = game.scene<Probe>();
    probe.show();
    // The first tick comes at the full 100 ms interval, not before it.
    platform.advance(99);
    EXPECT_EQ(probe.ticks, 0);
    platform.advance(1);
    EXPECT_EQ(probe.ticks, 1);
    probe.setEnabled("Tick", false);
    platform.advance(500);
    EXPECT_EQ(probe.ticks, 1);
    // After the timer is enabled again, one tick comes within the next 100 ms.
    probe.setEnabled("Tick", true);
    platform.advance(100);
    EXPECT_EQ(probe.ticks, 2);
}

TEST(GameState, HoldsEveryVariableOnceByOwnerAndName) {
    // 52 variables in all. Each one's owner and name must find that very entry, which shows that
    // no two entries share an owner and a name.
    EXPECT_EQ(stateVariables().size(), 52u);
    for (const auto& v : stateVariables()) {
        EXPECT_EQ(findStateVariable(v.owner, v.name), &v) << v.owner << "." << v.name;
    }
    EXPECT_EQ(findStateVariable("Form3", "penize"), nullptr) << "money belongs to the inventory";
}

}  // namespace
}  // namespace kyrvo

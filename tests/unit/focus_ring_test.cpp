// The keyboard's ring through the location and the inventory beside it: every hotspot and button
// a click can reach, window by window in reading order, round the end both ways, going on from
// where a taken thing stood; Return presses what the ring stands on.

#include "core/focus_ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/hotspot_guide.h"
#include "shell/scene_directory.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

ControlDesign spot(std::string name, Rect rect) {
    return {.name = std::move(name),
            .kind = ControlKind::Area,
            .rect = rect,
            .cursor = CursorKind::Take};
}

ControlDesign widget(std::string name, ControlKind kind, Rect rect, bool visible = true) {
    return {.name = std::move(name), .kind = kind, .rect = rect, .visible = visible};
}

// Records its clicks, so that a press shows where it landed.
class Clicked : public Scene {
  public:
    using Scene::Scene;
    std::vector<std::string> clicks;

  protected:
    void onClick(std::string_view c) override { clicks.emplace_back(c); }
};

// A location: a button between its hotspots in reading order, a disabled button, a label
// without a handler's pointer.
class Room : public Clicked {
  public:
    explicit Room(Game& game) : Clicked(game, designTable()) {}
    static const SceneDesign& designTable() {
        static const SceneDesign d{
            .form = "FormRoom",
            .caption = "Kyrvo",
            .width = 100,
            .height = 100,
            .controls = {
                spot("Lamp", pxRect(60, 5, 10, 10)),
                spot("Door", pxRect(10, 50, 20, 40)),
                widget("Bell", ControlKind::Button, pxRect(5, 20, 30, 10)),
                {.name = "Broken",
                 .kind = ControlKind::Button,
                 .rect = pxRect(50, 20, 30, 10),
                 .enabled = false},
                {.name = "Sign", .kind = ControlKind::Label, .rect = pxRect(40, 40, 30, 10)},
            }};
        return d;
    }
};

// The inventory: item buttons (one not held), a button to combine them, a text field.
class Pockets : public Clicked {
  public:
    explicit Pockets(Game& game) : Clicked(game, designTable()) {}
    static const SceneDesign& designTable() {
        static const SceneDesign d{
            .form = "FormPockets",
            .caption = "Kyrvo",
            .width = 100,
            .height = 40,
            .kind = WindowKind::Tool,
            .controls = {
                widget("Knife", ControlKind::ItemButton, pxRect(0, 0, 20, 20)),
                widget("Cake", ControlKind::ItemButton, pxRect(20, 0, 20, 20), false),
                widget("Beer", ControlKind::ItemButton, pxRect(40, 0, 20, 20)),
                widget("Mix", ControlKind::Button, pxRect(0, 25, 30, 10)),
                widget("Note", ControlKind::TextField, pxRect(40, 25, 30, 10)),
            }};
        return d;
    }
};

class FocusRingTest : public ::testing::Test {
  protected:
    FocusRingTest() {
        platform.setDriver(&driver);
        room.show();
        pockets.show();
    }
    // Where the ring stands, as "FORM CONTROL" (or just "FORM" on a window's own place).
    static std::string where(const std::optional<RingStop>& s) {
        if (!s) return "nothing";
        return s->scene->form() + (s->control.empty() ? "" : " " + s->control);
    }
    std::vector<std::string> walk(RingStop from, int step, int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            const auto next = stepRing(windows, from, step);
            seen.push_back(where(next));
            if (!next) break;
            from = *next;
        }
        return seen;
    }

    testing::NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
    Room& room = game.scene<Room>();
    Pockets& pockets = game.scene<Pockets>();
    std::vector<Scene*> windows{&room, &pockets};
};

TEST_F(FocusRingTest, GoesRoundTheLocationThenTheInventoryAndBackBothWays) {
    const std::vector<std::string> forward{
        "FormRoom Lamp",    "FormRoom Bell",   "FormRoom Door",    "FormPockets Knife",
        "FormPockets Beer", "FormPockets Mix", "FormPockets Note", "FormRoom Lamp"};
    EXPECT_EQ(walk({&room, {}, false}, 1, 8), forward);
    // Backwards from the location's own place: round into the inventory's last stop.
    const std::vector<std::string> backward{"FormPockets Note", "FormPockets Mix",
                                            "FormPockets Beer", "FormPockets Knife",
                                            "FormRoom Door",    "FormRoom Bell"};
    EXPECT_EQ(walk({&room, {}, false}, -1, 6), backward);
    // From the inventory's own place, Tab starts in the inventory.
    EXPECT_EQ(walk({&pockets, {}, false}, 1, 1), std::vector<std::string>{"FormPockets Knife"});
    // From a window outside the ring (the menu behind), at the ring's start or end.
    EXPECT_EQ(walk({}, 1, 1), std::vector<std::string>{"FormRoom Lamp"});
    EXPECT_EQ(walk({}, -1, 1), std::vector<std::string>{"FormPockets Note"});
}

TEST_F(FocusRingTest, GoesOnFromWhereATakenThingStood) {
    // The knife is used up while the ring stands on it: Tab goes to the beer after it, Shift+Tab
    // back to the door before it.
    pockets.setVisible("Knife", false);
    const RingStop onKnife{&pockets, "Knife", false};
    EXPECT_EQ(where(stepRing(windows, onKnife, 1)), "FormPockets Beer");
    EXPECT_EQ(where(stepRing(windows, onKnife, -1)), "FormRoom Door");
    // An item that comes into the hands comes into the ring, in its place.
    pockets.setVisible("Cake", true);
    EXPECT_EQ(where(stepRing(windows, {&room, "Door", true}, 1)), "FormPockets Cake");
}

TEST_F(FocusRingTest, AWindowWithoutStopsIsPassedAndAnEmptyRingGoesNowhere) {
    for (const char* c : {"Knife", "Beer", "Mix", "Note"}) pockets.setVisible(c, false);
    EXPECT_EQ(walk({&room, "Door", true}, 1, 1), std::vector<std::string>{"FormRoom Lamp"});
    for (const char* c : {"Lamp", "Door", "Bell"}) room.setVisible(c, false);
    EXPECT_EQ(where(stepRing(windows, {&room, {}, false}, 1)), "nothing");
}

TEST_F(FocusRingTest, ReturnPressesTheStopAndOnlyTheWindowItStandsInFocusesAHotspot) {
    const auto door = stepRing(windows, {&room, "Bell", false}, 1);
    ASSERT_TRUE(door && door->hotspot);
    focusStop(windows, *door);
    ASSERT_TRUE(focusedHotspot(room));
    EXPECT_EQ(focusedHotspot(room)->control->name(), "Door");
    ASSERT_TRUE(pressStop(*door));
    // On to a button of the inventory: the door is no longer what Return would click.
    const auto knife = stepRing(windows, *door, 1);
    ASSERT_TRUE(knife && !knife->hotspot);
    focusStop(windows, *knife);
    EXPECT_FALSE(focusedHotspot(room));
    ASSERT_TRUE(pressStop(*knife));
    EXPECT_EQ(pockets.value("Knife"), 1) << "an item button is pressed in, as by the mouse";
    EXPECT_EQ(room.clicks, std::vector<std::string>{"Door"});
    EXPECT_EQ(pockets.clicks, std::vector<std::string>{"Knife"});
    // What can no longer be reached is not pressed.
    room.setEnabled("Bell", false);
    EXPECT_FALSE(pressStop({&room, "Bell", false}));
    EXPECT_FALSE(pressStop({&room, "Broken", false}));
}

}  // namespace
}  // namespace kyrvo

// The keyboard's way through the hotspots: what Space outlines is exactly what a click can
// reach, Tab walks it in reading order and keeps its place when things go, Return clicks the
// way the mouse does.

#include "core/hotspot_guide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/translate.h"
#include "shell/scene_directory.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

using C = CursorKind;

ControlDesign spot(std::string name, Rect rect, CursorKind cursor = C::Take) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect, .cursor = cursor};
}

// A room where each way of being out of reach happens once, beside hotspots that are not.
class Room : public Scene {
  public:
    explicit Room(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable() {
        static const SceneDesign d{
            .form = "FormRoom",
            .caption = "Kyrvo",
            .width = 100,
            .height = 100,
            .controls = {
                spot("Door", pxRect(10, 10, 40, 40)),
                spot("Wallet", pxRect(20, 20, 10, 10)),          // wholly behind the door
                spot("Shelf", pxRect(30, 30, 30, 10), C::Look),  // its middle behind it
                // A blanket shows no pointer of its own, but the click is still its.
                spot("Blanket", pxRect(0, 60, 20, 20), C::Normal),
                spot("Cat", pxRect(5, 65, 10, 10), C::Talk),
                // Disabled things take no clicks: the mouse under it is in reach.
                {.name = "Lid",
                 .kind = ControlKind::Area,
                 .rect = pxRect(30, 60, 20, 20),
                 .cursor = C::Take,
                 .enabled = false},
                spot("Mouse", pxRect(35, 65, 10, 10)),
                {.name = "Ghost",
                 .kind = ControlKind::Area,
                 .rect = pxRect(60, 60, 10, 10),
                 .cursor = C::Look,
                 .visible = false},
                // A cover placed in twips leaves a sliver of 13 twips: no whole pixel, no click.
                {.name = "Strip", .kind = ControlKind::Area, .rect = Rect{1200, 1200, 151, 150}},
                spot("Sliver", Rect{1205, 1200, 159, 150}, C::Look),
                spot("Edge", pxRect(90, 0, 20, 10), C::Go),  // half out of the window
                spot("Outside", pxRect(120, 0, 10, 10), C::Go),
                spot("Phone", pxRect(60, 10, 10, 10), C::Call),
                {.name = "Beam", .kind = ControlKind::Line, .rect = pxRect(0, 5, 100, 0)},
            }};
        return d;
    }
    std::vector<std::string> clicks;

  protected:
    void onClick(std::string_view c) override { clicks.emplace_back(c); }
};

class HotspotGuideTest : public ::testing::Test {
  protected:
    HotspotGuideTest() { platform.setDriver(&driver); }
    Room& shownRoom() {
        Room& room = game.scene<Room>();
        room.show();
        return room;
    }
    static std::vector<std::string> names(const std::vector<Hotspot>& hotspots) {
        std::vector<std::string> out;
        for (const auto& h : hotspots) out.push_back(h.control->name());
        return out;
    }
    testing::NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
};

TEST_F(HotspotGuideTest, OnlyWhatAClickCanReachIsListedInReadingOrder) {
    Room& room = shownRoom();
    EXPECT_EQ(names(reachableHotspots(room)),
              (std::vector<std::string>{"Edge", "Door", "Phone", "Shelf", "Mouse"}));
}

TEST_F(HotspotGuideTest, TheClickPointOfEveryListedHotspotLandsOnIt) {
    Room& room = shownRoom();
    for (const Hotspot& h : reachableHotspots(room)) {
        EXPECT_EQ(room.controlAt(h.x, h.y), h.control) << h.control->name();
    }
    // The middle where it is free; the middle of what is left where the middle is covered.
    const auto hs = reachableHotspots(room);
    EXPECT_EQ(hs[1].x, 29);
    EXPECT_EQ(hs[1].y, 29);
    EXPECT_GE(hs[3].x, 50) << "the shelf's point must lie beside the door, not behind it";
}

TEST_F(HotspotGuideTest, OpeningTheCoverBringsWhatLayBehindItIntoReach) {
    Room& room = shownRoom();
    room.setVisible("Door", false);
    room.setVisible("Blanket", false);
    const auto listed = names(reachableHotspots(room));
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Wallet"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Cat"), listed.end());
}

TEST_F(HotspotGuideTest, SpaceOutlinesWhileHeldAndAReloadForgetsTheGuide) {
    Room& room = shownRoom();
    EXPECT_TRUE(outlinedHotspots(room).empty());
    showHotspots(room, true);
    EXPECT_EQ(outlinedHotspots(room).size(), 5u);
    ASSERT_TRUE(moveFocus(room, 1));
    room.close();
    room.show();
    EXPECT_TRUE(outlinedHotspots(room).empty());
    EXPECT_FALSE(focusedHotspot(room));
}

TEST_F(HotspotGuideTest, TabWalksRoundBothWays) {
    Room& room = shownRoom();
    struct Move {
        int step;
        const char* focus;
    };
    // From nothing, Tab starts at the first and Shift+Tab at the last.
    const Move moves[] = {{1, "Edge"}, {1, "Door"},   {-1, "Edge"}, {-1, "Mouse"},
                          {1, "Edge"}, {-1, "Mouse"}, {-1, "Shelf"}};
    for (const Move& m : moves) {
        ASSERT_TRUE(moveFocus(room, m.step));
        EXPECT_EQ(room.guide().focus, m.focus);
    }
    room.guide().focus.clear();
    ASSERT_TRUE(moveFocus(room, -1));
    EXPECT_EQ(room.guide().focus, "Mouse");
}

TEST_F(HotspotGuideTest, TabGoesOnFromWhereAVanishedFocusStood) {
    for (int step : {1, -1}) {
        Room& room = shownRoom();
        room.setVisible("Door", true);
        room.guide().focus = "Door";
        room.setVisible("Door", false);  // taken: the wallet behind it comes into reach
        ASSERT_TRUE(moveFocus(room, step));
        EXPECT_EQ(room.guide().focus, step > 0 ? "Phone" : "Edge");
    }
}

TEST_F(HotspotGuideTest, AWindowWithoutHotspotsLeavesTabAndReturnToTheDesktop) {
    Room& room = shownRoom();
    for (const auto& c : room.design().controls) room.setEnabled(c.name, false);
    EXPECT_FALSE(moveFocus(room, 1));
    EXPECT_FALSE(clickFocus(room));
}

TEST_F(HotspotGuideTest, ReturnClicksTheFocusOnlyWhileAClickCouldReachIt) {
    Room& room = shownRoom();
    EXPECT_FALSE(clickFocus(room)) << "nothing focused";
    ASSERT_TRUE(moveFocus(room, 1));
    ASSERT_TRUE(moveFocus(room, 1));
    EXPECT_TRUE(clickFocus(room));
    EXPECT_EQ(room.clicks, std::vector<std::string>{"Door"});

    room.guide().focus = "Wallet";  // behind the door
    EXPECT_FALSE(clickFocus(room));
    EXPECT_EQ(room.clicks.size(), 1u);
}

TEST_F(HotspotGuideTest, ThePointerTakesTheFocusToTheHotspotUnderIt) {
    Room& room = shownRoom();
    struct Case {
        int x, y;
        const char* focus;
    };
    const Case cases[] = {
        {25, 25, "Door"},                 // over the wallet, but the door takes the click
        {55, 35, "Shelf"}, {10, 70, ""},  // the blanket shows no pointer
        {40, 70, "Mouse"}, {95, 95, ""},
    };
    for (const Case& c : cases) {
        focusAt(room, c.x, c.y);
        EXPECT_EQ(room.guide().focus, c.focus) << c.x << "," << c.y;
    }
}

// Whatever the story has shown or hidden, a hotspot is one of its window's controls, and its
// pointer never changes: so every control that could ever be outlined is named, in both
// editions, or the overlay would write nothing beside it.
TEST_F(HotspotGuideTest, EveryHotspotOfEveryWindowHasANameInBothEditions) {
    for (const char* language : {"cs", "en"}) {
        setLanguage(language, KYRVO_TEST_LOCALEDIR);
        for (const std::string& form : allForms()) {
            for (const ControlDesign& d : sceneByForm(game, form)->design().controls) {
                const Control c(d);
                if (!c.isClickable() || c.cursor == C::Normal) continue;
                EXPECT_FALSE(hotspotName(c).empty()) << language << " " << form << " " << d.name;
            }
        }
    }
    setLanguage("cs");
}

TEST_F(HotspotGuideTest, AHotspotIsCalledByItsTooltipElseByItsOwnNameElseByItsWords) {
    struct Case {
        ControlDesign design;
        const char* name;
        bool writtenAgain;  // whether the overlay writes the name beside it
    };
    const Case cases[] = {
        {{.name = "Spot", .kind = ControlKind::Area, .tooltip = "Vzít klíč", .guideName = "Klíč"},
         "Vzít klíč",
         true},
        {{.name = "Spot", .kind = ControlKind::Area, .guideName = "Klíč"}, "Klíč", true},
        {{.name = "Spot", .kind = ControlKind::Label, .text = "Hospoda"}, "Hospoda", false},
        {{.name = "Spot", .kind = ControlKind::Label, .text = "MENU", .tooltip = "Jít do menu"},
         "Jít do menu",
         true},
        {{.name = "Spot", .kind = ControlKind::Area}, "", true},
    };
    for (const Case& k : cases) {
        const Control c(k.design);
        EXPECT_EQ(hotspotName(c), k.name);
        EXPECT_EQ(!namesItself(c), k.writtenAgain) << k.name;
    }
}

}  // namespace
}  // namespace kyrvo

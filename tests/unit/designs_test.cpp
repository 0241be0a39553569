// The windows as they are built, before any load handler has had its say: places, cursors,
// tooltips, the stacking the story relies on, and the pictures they name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/translate.h"
#include "extras/credits.h"
#include "fight/boss_fight.h"
#include "inventory/inventory.h"
#include "shell/scene_directory.h"
#include "story/numbers.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"
#include "town/house.h"
#include "town/map.h"
#include "underground/cellar.h"
#include "underground/guarded_street.h"

namespace kyrvo {
namespace {

using testing::NoDriver;

// Builds a whole Game on the scripted platform in a fresh folder. The NoDriver takes the driver's
// place, so no box or modal window gets an answer. Most tests read the designs as built, and load
// handlers run only where a test calls ensureLoaded.
class Designs : public ::testing::Test {
  protected:
    // The members are built in declaration order: driver, then folder, then the platform that
    // takes the folder, then the game on that platform. The driver is hooked in only after all of
    // them exist.
    Designs() { platform.setDriver(&driver); }

    // Looks the window up through the same sceneByForm the game is built with, and throws instead
    // of handing back null, so a misspelt form name fails the test at once.
    const SceneDesign& design(const std::string& form) {
        Scene* scene = sceneByForm(game, form);
        if (!scene) throw std::runtime_error("no window " + form);
        return scene->design();
    }

    NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    Game game{platform, sceneByForm};
};

// Searches in design order and takes the first control with the name. For a missing name it throws
// with the form's name, so the failing test shows which window lacked it.
const ControlDesign& control(const SceneDesign& d, const std::string& name) {
    for (const auto& c : d.controls) {
        if (c.name == name) return c;
    }
    throw std::runtime_error(d.form + " has no " + name);
}

// The name of the topmost control under a point given in pixels, or "" for the background.
std::string hit(const Scene& scene, int x, int y) {
    // controlAt gives the topmost control under the point; an empty name stands for the
    // background.
    const Control* c = scene.controlAt(x, y);
    return c ? c->name() : "";
}

TEST_F(Designs, EveryWindowHasItsFormNameCaptionAndClientSize) {
    struct Case {
        const char* form;
        const char* caption;
        int width, height;
    };
    // Client sizes in pixels. Every other window listed here shares the 639 by 480 of the full
    // game windows.
    const std::vector<Case> cases{
        {"Form0", "Kyrvo", 387, 441},  {"Form1", "Kyrvo", 362, 412},
        {"Form3", "Kyrvo", 639, 480},  {"Form4", "Inventář", 408, 73},
        {"Form5", "Kyrvo", 639, 480},  {"Form6", "Kyrvo", 639, 480},
        {"Form7", "Kyrvo", 639, 480},  {"Form8", "Kyrvo", 639, 480},
        {"Form9", "Kyrvo", 320, 158},  {"Form10", "Kyrvo", 639, 480},
        {"Form11", "Kyrvo", 639, 480}, {"Form12", "Kyrvo", 639, 480},
        {"Form13", "Kyrvo", 639, 480}, {"Form14", "Kyrvo", 639, 480},
        {"Form15", "Kyrvo", 639, 480}, {"Form16", "Kyrvo", 639, 480},
        {"Form17", "Kyrvo", 639, 480}, {"Form18", "Kyrvo", 639, 480},
        {"Form19", "Kyrvo", 199, 288}, {"Form20", "Kyrvo", 639, 480},
        {"Form21", "Kyrvo", 631, 446}, {"Form22", "Kyrvo", 321, 239},
        {"Form23", "Kyrvo", 639, 480},
    };
    for (const auto& c : cases) {
        const SceneDesign& d = design(c.form);
        EXPECT_EQ(d.form, c.form);
        EXPECT_EQ(d.caption, c.caption) << c.form;
        EXPECT_EQ(d.width, c.width) << c.form;
        EXPECT_EQ(d.height, c.height) << c.form;
        // Form4 is the only tool window in the list; every other listed window must be borderless.
        EXPECT_EQ(d.kind,
                  std::string(c.form) == "Form4" ? WindowKind::Tool : WindowKind::Borderless)
            << c.form;
    }
}

// A form name is the code's name for a window, never a title the player sees in the task bar.
TEST_F(Designs, NoWindowIsCaptionedWithItsFormName) {
    // Every form must have a caption that is not empty and nowhere contains the word Form.
    for (const std::string& form : allForms()) {
        const SceneDesign& d = design(form);
        EXPECT_FALSE(d.caption.empty()) << form;
        EXPECT_EQ(d.caption.find("Form"), std::string::npos) << form << ": " << d.caption;
    }
}

// The pub's tooltips promise what the barman takes from the wallet.
TEST_F(Designs, ThePubNamesThePricesItCharges) {
    const SceneDesign& d = design("Form7");
    // The tooltip text is built from the price constant, and the last check pins that text to 50
    // Kč. A change to the price therefore fails here until the expected text changes with it.
    const std::string beer =
        "Koupit si pivo (" + std::to_string(static_cast<int>(numbers::kBeerPrice)) + " Kč)";
    for (const char* glass : {"Image2", "Image3", "Image4"})
        EXPECT_EQ(control(d, glass).tooltip, beer) << glass;
    EXPECT_EQ(
        control(d, "Image7").tooltip,
        "Koupit cíga (" + std::to_string(static_cast<int>(numbers::kCigarettesPrice)) + " Kč)");
    EXPECT_EQ(beer, "Koupit si pivo (50 Kč)");
}

TEST_F(Designs, TheInventoryIsAToolWindowAtItsOwnScreenPlace) {
    const SceneDesign& d = Inventory::designTable();
    EXPECT_EQ(d.kind, WindowKind::Tool);
    EXPECT_EQ(d.screenLeft, 100);
    EXPECT_EQ(d.screenTop, 52);

    // Items start hidden; the overlapping places are those of items never held together.
    const ControlDesign& lit = control(d, "Check11");
    EXPECT_EQ(lit.kind, ControlKind::ItemButton);
    // pxRect takes pixel numbers, while the twip test further down compares Rects written out in
    // their raw numbers.
    EXPECT_EQ(lit.rect, pxRect(144, 8, 33, 33));
    EXPECT_EQ(lit.tooltip, "Zapálená cigareta");
    EXPECT_FALSE(lit.visible);
    const ControlDesign& key = control(d, "Image1");
    EXPECT_EQ(key.kind, ControlKind::Picture) << "the key cannot be selected";
    EXPECT_EQ(key.rect, pxRect(8, 8, 32, 32));
    EXPECT_FALSE(key.visible);
    EXPECT_EQ(control(d, "Label2").text, "0 Kč");
    EXPECT_EQ(control(d, "Label2").color, (Color{255, 0, 0}));
    EXPECT_EQ(control(d, "Command2").rect, pxRect(8, 48, 73, 17));
}

TEST_F(Designs, TheHouseHotspotsSitWhereTheObjectsLieWithTheirCursorsAndTooltips) {
    struct Row {
        const char* name;
        Rect rect;
        CursorKind cursor;
        const char* tooltip;
    };
    const std::vector<Row> rows{
        {"Image4", pxRect(123, 123, 69, 116), CursorKind::Take, "Otevřít skříňku"},
        {"Image3", pxRect(133, 144, 50, 26), CursorKind::Take, "Vzít peněženku"},
        {"Image2", pxRect(133, 184, 55, 26), CursorKind::Take, "Vzít obvaz"},
        {"Image6", pxRect(258, 254, 26, 43), CursorKind::Call, "Někam si zavolat"},
        {"Image5", pxRect(297, 283, 62, 36), CursorKind::Look, "Kouknout do bloku"},
        {"Image1", pxRect(432, 312, 61, 31), CursorKind::Take, "Vzít klíč"},
        {"Image7", pxRect(480, 40, 80, 110), CursorKind::Look, "Kouknout na diplom"},
        {"Image8", pxRect(509, 254, 61, 52), CursorKind::Take, "Vzít si léky"},
        {"Image9", pxRect(0, 448, 32, 32), CursorKind::Go, "Jít pryč"},
    };
    const SceneDesign& d = House::designTable();
    // The count is checked first, so the indexed loop cannot run past the design's controls; the
    // rows must keep the design's own order.
    ASSERT_EQ(d.controls.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ControlDesign& c = d.controls[i];
        EXPECT_EQ(c.name, rows[i].name) << "design order, place " << i;
        EXPECT_EQ(c.rect, rows[i].rect) << c.name;
        EXPECT_EQ(c.cursor, rows[i].cursor) << c.name;
        EXPECT_EQ(c.tooltip, rows[i].tooltip) << c.name;
        // Each hotspot's picture id is the folder form3 plus the control's name, e.g.
        // form3/Image4.
        EXPECT_EQ(c.picture, "form3/" + c.name);
        EXPECT_EQ(c.visible, c.name != "Image9") << "only the exit waits for the key";
    }
}

TEST_F(Designs, CoveringPicturesTakeTheClicksOfWhatLiesBehindThem) {
    // ensureLoaded runs the load handler, so visibility here is that of the loaded scene, not of
    // the bare design.
    House& house = game.scene<House>();
    house.ensureLoaded();
    // The point (150,150) lies inside both Image4 (123 to 192 across, 123 to 239 down) and Image3
    // (133 to 183, 144 to 170), and the cabinet takes it while visible.
    EXPECT_EQ(hit(house, 150, 150), "Image4") << "the closed cabinet covers the wallet";
    EXPECT_EQ(hit(house, 150, 195), "Image4") << "and the bandage";
    // The point (10,460) lies in Image9 (0 to 32, 448 to 480), but that exit is hidden, so the
    // click goes to the background.
    EXPECT_EQ(hit(house, 10, 460), "") << "no exit before the key";
    house.setVisible("Image4", false);
    EXPECT_EQ(hit(house, 150, 150), "Image3");
    EXPECT_EQ(hit(house, 150, 195), "Image2");

    GuardedStreet& street = game.scene<GuardedStreet>();
    street.ensureLoaded();
    EXPECT_EQ(hit(street, 360, 200), "Image6") << "the guard stands in the doorway";
    EXPECT_EQ(hit(street, 230, 200), "Image3") << "beside him the doorway is open";
    street.setVisible("Image6", false);
    EXPECT_EQ(hit(street, 360, 200), "Image3");

    Cellar& cellar = game.scene<Cellar>();
    cellar.ensureLoaded();
    EXPECT_EQ(hit(cellar, 270, 200), "Image2") << "the intact pipe while nothing is cut";
    // Once Image1 is visible it takes the point that Image2 answered, so the cut pipe sits above
    // the intact one.
    cellar.setVisible("Image1", true);
    EXPECT_EQ(hit(cellar, 270, 200), "Image1") << "the cut pipe lies over it";
}

// Each place on the map is drawn under its name, and a click on the drawing goes where the name
// does, once the name is there to read.
TEST_F(Designs, EveryPlaceOnTheMapAnswersOnItsPictureAsOnItsName) {
    struct Case {
        const char* label;
        int x, y;  // on the place's picture, away from its name
    };
    const Case cases[] = {{"Label1", 370, 120}, {"Label3", 180, 260}, {"Label2", 80, 310},
                          {"Label5", 95, 155},  {"Label4", 470, 280}, {"Label6", 330, 390}};
    Map& map = game.scene<Map>();
    map.ensureLoaded();
    for (const Case& c : cases) {
        // Before the label is shown, its visibility after loading decides whether the picture
        // answers or the point falls to the background.
        const bool shown = map.visible(c.label);
        EXPECT_EQ(hit(map, c.x, c.y), shown ? c.label : "") << c.label;
        // Each label is made visible before the next check, so the loop leaves the map with every
        // listed label showing.
        map.setVisible(c.label, true);
        EXPECT_EQ(hit(map, c.x, c.y), c.label);
        EXPECT_EQ(map.find(c.label)->cursor, CursorKind::Go);
    }
    EXPECT_EQ(hit(map, 250, 400), "") << "the land between the places is no place";
}

TEST_F(Designs, TwipTablesKeepTheirNumbers) {
    struct Case {
        const char* form;
        const char* control;
        Rect rect;
    };
    // Raw numbers as the tables hold them, not pixels. A line keeps its zero height, as Form19's
    // Line1 does, and Form18's Image1 is far wider than any window.
    const std::vector<Case> cases{
        {"Form11", "Image2", Rect{7740, 5900, 585, 405}},
        {"Form12", "Image2", Rect{4680, 6720, 480, 480}},
        {"Form14", "Image7", Rect{4560, 4680, 2550, 2280}},
        {"Form15", "Image2", Rect{4800, 3360, 1095, 2295}},
        {"Form16", "Image5", Rect{1680, 3840, 375, 375}},
        {"Form17", "Image3", Rect{6360, 2520, 1800, 3075}},
        {"Form18", "Image1", Rect{0, 1200, 48000, 4725}},
        {"Form19", "Command3", Rect{480, 1680, 2055, 375}},
        {"Form19", "Line1", Rect{120, 1860, 2760, 0}},
        {"Form20", "Label3", Rect{1335, 1080, 6945, 240}},
        {"Form21", "Label2", Rect{360, 600, 8745, 600}},
        {"Form22", "Image5", Rect{2220, 1080, 360, 360}},
        {"Form22", "Command7", Rect{1440, 3120, 1935, 375}},
        {"Form23", "Image9", Rect{360, 6360, 7680, 450}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(control(design(c.form), c.control).rect, c.rect) << c.form << " " << c.control;
    }
}

TEST_F(Designs, TheCreditsLinesWaitBelowTheWindowAtTheirOffsets) {
    const SceneDesign& d = Credits::designTable();
    const ControlDesign& first = control(d, "Label1");
    EXPECT_EQ(first.rect, (Rect{120, 6500, 750, 240}));
    EXPECT_EQ(first.text, "Scénář");
    EXPECT_EQ(first.color, (Color{255, 0, 0})) << "headings are red";
    EXPECT_EQ(first.font.pointSize, 9.75);
    EXPECT_TRUE(first.font.bold);

    const ControlDesign& egg = control(d, "Label16");
    // The offsets are written as sums on the first line's top of 6500, so each one reads off
    // directly: 4680 further down for Label16 and 6000 for Label19.
    EXPECT_EQ(egg.rect, (Rect{480, 6500 + 4680, 1110, 240}));
    EXPECT_EQ(egg.text, "A další... :)");
    EXPECT_EQ(egg.color, (Color{0, 0, 0}));

    const ControlDesign& version = control(d, "Label19");
    EXPECT_EQ(version.rect, (Rect{2070, 6500 + 6000, 1785, 240}));
    EXPECT_EQ(version.text, "v1.1.      Id.:32211");
    EXPECT_EQ(version.color, (Color{255, 255, 0}));
    EXPECT_EQ(version.align, Align::Center);

    const ControlDesign& logo = control(d, "Image1");
    EXPECT_EQ(logo.rect, (Rect{3240, 720, 2400, 1440}));
    EXPECT_EQ(logo.cursor, CursorKind::Look);
    EXPECT_EQ(logo.tooltip, "Mrknout se na ORXko");
}

TEST_F(Designs, ControlsStartHiddenDisabledOrTickingAsTheWindowIsBuilt) {
    struct Case {
        const char* form;
        const char* control;
        bool visible;
        bool enabled;
    };
    const std::vector<Case> cases{
        {"Form5", "Label1", true, true},     {"Form5", "Label2", false, true},
        {"Form5", "Label6", false, true},    {"Form8", "Image1", false, true},
        {"Form8", "Image5", false, true},    {"Form10", "Image2", false, true},
        {"Form13", "Image1", false, true},   {"Form14", "Image7", false, true},
        {"Form19", "Command3", true, true},  {"Form19", "Command1", true, false},
        {"Form19", "Command2", true, false}, {"Form22", "Command1", true, false},
        {"Form22", "Command4", true, false}, {"Form22", "Image1", false, true},
        {"Form22", "Image4", false, true},   {"Form22", "Command7", true, true},
        {"Form23", "Image11", false, true},
    };
    // Visible and enabled are checked apart, so a control that is shown but disabled, such as
    // Form19's Command1, needs both values right.
    for (const auto& c : cases) {
        const ControlDesign& d = control(design(c.form), c.control);
        EXPECT_EQ(d.visible, c.visible) << c.form << " " << c.control;
        EXPECT_EQ(d.enabled, c.enabled) << c.form << " " << c.control;
    }

    struct TimerCase {
        const char* form;
        int interval;
    };
    // The sewer's wall moves at the pace its 1 ms timer really had on the desktop it was made
    // for: about 64 steps a second.
    for (const auto& t : std::vector<TimerCase>{{"Form0", 10},
                                                {"Form4", 100},
                                                {"Form15", 100},
                                                {"Form18", 16},
                                                {"Form19", 25},
                                                {"Form22", 100},
                                                {"Form23", 5000}}) {
        // Each listed form's Timer1 must tick as built, at the interval given, with no load
        // handler having started it.
        const ControlDesign& timer = control(design(t.form), "Timer1");
        EXPECT_EQ(timer.kind, ControlKind::Timer) << t.form;
        EXPECT_EQ(timer.interval, t.interval) << t.form;
        EXPECT_TRUE(timer.enabled) << t.form;
    }
}

TEST_F(Designs, TheFightSpeaksInQuarterPointsAndItsColours) {
    const SceneDesign& d = BossFight::designTable();
    EXPECT_EQ(control(d, "Label1").font.pointSize, 12);
    EXPECT_EQ(control(d, "Label1").align, Align::Center);
    EXPECT_EQ(control(d, "Label7").font.pointSize, 9.75);
    EXPECT_EQ(control(d, "Label7").color, (Color{192, 0, 0}));
    EXPECT_EQ(control(d, "Label8").text, "100%");
    EXPECT_EQ(control(d, "Line1").lineWidth, 3);
    // Form20 is looked up through the game, unlike the BossFight table read directly above.
    EXPECT_EQ(control(design("Form20"), "Label1").font.pointSize, 17.25);
}

// Areas stand for things painted on the background; everything else that names a picture must
// find it among the game's pictures.
TEST_F(Designs, EveryPictureADesignNamesExists) {
    // The pictures are read from the source tree through the build's KYRVO_SOURCE_DIR, so the test
    // finds them without an install.
    const auto pictures = std::filesystem::path(KYRVO_SOURCE_DIR) / "assets" / "pictures";
    ASSERT_TRUE(std::filesystem::is_directory(pictures)) << pictures;
    for (const auto& form : allForms()) {
        const SceneDesign& d = design(form);
        std::vector<std::string> ids;
        if (!d.background.empty()) ids.push_back(d.background);
        for (const auto& c : d.controls) {
            // An area names no picture of its own; its ids never reach the existence check below.
            if (c.kind == ControlKind::Area) {
                EXPECT_TRUE(c.picture.empty()) << form << " " << c.name;
            }
            if (!c.picture.empty()) ids.push_back(c.picture);
        }
        for (const auto& id : ids) {
            // Each id is looked for as id.svg under assets/pictures, so form3/Image4 needs
            // form3/Image4.svg.
            EXPECT_TRUE(std::filesystem::exists(pictures / (id + ".svg"))) << form << ": " << id;
        }
    }
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened fails the test but still yields an empty string, so the caller
    // goes on and reports what else is wrong.
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The credits video rolls the names of the same people as the credits window (its dark lines),
// in both editions.
TEST_F(Designs, TheCreditsVideoNamesThePeopleOfTheCreditsWindow) {
    const auto board = std::filesystem::path(KYRVO_SOURCE_DIR) / "assets" / "videos" / "32210_5";
    for (const char* edition : {"cs", "en"}) {
        // The language holds for the whole process, which is why Czech is set back after the loop
        // for the tests that follow.
        setLanguage(edition, KYRVO_TEST_LOCALEDIR);
        // The Czech slide has no language suffix, while the English one carries language() before
        // .svg, e.g. 2_titulky.en.svg.
        const std::string slide = isCzech() ? "2_titulky.svg" : "2_titulky." + language() + ".svg";
        const std::string svg = readFile(board / slide);
        int names = 0;
        for (const auto& c : design("Form0").controls) {
            // Only labels in pure black count as names; labels in any other colour are skipped.
            if (c.kind != ControlKind::Label || !(c.color == Color{0, 0, 0})) continue;
            ++names;
            // Each translated name must appear as the whole text of a text element, between > and
            // </text>, not merely as part of a longer text.
            EXPECT_NE(svg.find(">" + tr(c.text) + "</text>"), std::string::npos)
                << slide << ": " << tr(c.text);
        }
        // Guards against an edition that finds no black labels at all and so passes without
        // checking anything.
        EXPECT_GT(names, 0);
    }
    setLanguage("cs");
}

// A picture or slide in the English edition's words (name.en.svg) takes the place of its Czech
// picture: that one exists, the two are the same size, and no Czech word is left in it.
TEST_F(Designs, EveryEnglishPictureStandsInForACzechOneOfItsSize) {
    // Cuts from viewBox=" up to the closing quote, skipping the 9 characters of the opening; the
    // quote itself is left out. Without a viewBox the result is empty.
    const auto viewBox = [](const std::string& svg) {
        const auto at = svg.find("viewBox=\"");
        return at == std::string::npos ? std::string() : svg.substr(at, svg.find('"', at + 9) - at);
    };
    int variants = 0;
    const auto assets = std::filesystem::path(KYRVO_SOURCE_DIR) / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".en.svg")) continue;
        ++variants;
        // Drops the 7 characters of .en.svg and adds .svg, so map.en.svg is paired with map.svg in
        // the same folder.
        const auto czech = entry.path().parent_path() / (name.substr(0, name.size() - 7) + ".svg");
        ASSERT_TRUE(std::filesystem::exists(czech)) << entry.path();
        const std::string english = readFile(entry.path());
        // Checked first, so two pictures that both lack a viewBox cannot pass as equal empty
        // strings.
        EXPECT_FALSE(viewBox(english).empty()) << entry.path();
        EXPECT_EQ(viewBox(english), viewBox(readFile(czech))) << entry.path();
        // Searches the raw file bytes for each accented Czech letter, in small and capital forms
        // alike.
        for (const char* letter : {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú",
                                   "ů", "ý", "ž", "Á", "Č", "É", "Í", "Ř", "Š", "Ú", "Ů", "Ž"}) {
            EXPECT_EQ(english.find(letter), std::string::npos) << entry.path() << ": " << letter;
        }
    }
    // At least one English picture must exist, or the walk over the assets would check nothing.
    EXPECT_GT(variants, 0);
}

}  // namespace
}  // namespace kyrvo

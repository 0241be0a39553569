/*
 * Defines the Probe scene the view tests drive. designTable gives one fixed window: overlapping
 * pictures with different cursors, a hidden area, a label, a disabled button, an item button, a
 * line and a disabled 1 ms timer. The handlers log each click and double click into events as
 * short strings that the tests compare whole, and closeOnButton and touchAfterClose let a test
 * make the button close the scene.
 */
#include "probe_scene.h"

namespace kyrvo::qttest {

using K = ControlKind;

// Built once on the first call and shared by every Probe; as a function-local static, the returned
// reference stays valid for the rest of the run.
const SceneDesign& Probe::designTable() {
    static const SceneDesign design{
        .form = "Probe",
        .caption = "Kyrvo",
        .width = 200,
        .height = 150,
        .backColor = {20, 20, 40},
        .controls = {
            // On top of Image2 where they overlap; its picture does not exist.
            {.name = "Image1",
             .kind = K::Picture,
             .rect = pxRect(10, 10, 40, 40),
             .tooltip = "Oko",
             .cursor = CursorKind::Look,
             .picture = "probe/missing"},
            {.name = "Image2",
             .kind = K::Picture,
             .rect = pxRect(30, 30, 40, 40),
             .tooltip = "Ruka",
             .cursor = CursorKind::Take,
             .picture = "form1/background"},
            {.name = "Image3",
             .kind = K::Area,
             .rect = pxRect(100, 10, 40, 40),
             .tooltip = "Schované",
             .cursor = CursorKind::Go,
             .visible = false},
            {.name = "Label1",
             .kind = K::Label,
             .rect = pxRect(100, 60, 90, 20),
             .text = "Ahoj",
             .color = {255, 255, 255}},
            {.name = "Command1",
             .kind = K::Button,
             .rect = pxRect(10, 110, 70, 25),
             .text = "Tlačítko",
             .tooltip = "Stiskni",
             .enabled = false},
            {.name = "Check1",
             .kind = K::ItemButton,
             .rect = pxRect(100, 100, 33, 33),
             .tooltip = "Kudla",
             .picture = "cursors/go"},
            {.name = "Line1", .kind = K::Line, .rect = pxRect(0, 90, 200, 0), .color = {255, 0, 0}},
            {.name = "Timer1", .kind = K::Timer, .enabled = false, .interval = 1},
        }};
    return design;
}

// The scene is handed the shared table, so every Probe starts from the same layout and the same
// disabled button and timer.
Probe::Probe(Game& game) : Scene(game, designTable()) {}

// Each click is logged as "click <name>". Only Command1 with closeOnButton set closes the scene;
// with touchAfterClose also set, Label1's text is then set after the close.
void Probe::onClick(std::string_view control) {
    events.push_back("click " + std::string(control));
    if (control == "Command1" && closeOnButton) {
        close();
        if (touchAfterClose) setText("Label1", "Znovu");
    }
}

void Probe::onDoubleClick(std::string_view control) {
    events.push_back("double " + std::string(control));
}

// Counts each tick. Timer1 is disabled in the design, so ticks stays at 0 and Image2 stays put
// until a test enables the timer.
void Probe::onTick(std::string_view) {
    ++ticks;
    // The sewer's way of scrolling: ten twips a millisecond.
    setLeft("Image2", left("Image2") + 10);
}

}  // namespace kyrvo::qttest

#include "persistence/save_load.h"

#include <string>
#include <vector>

#include "core/hotspots.h"

namespace kyrvo {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr int kWindowWidth = 4815;  // twips
constexpr int kSlotTops[3] = {480, 1080, 1680};
constexpr int kRows[3] = {660, 1260, 1860};

// Both kinds of button stay disabled until the opening steps have looked at the game and the
// slot files.
ControlDesign slotButton(std::string name, int left, int slot, std::string text) {
    return {.name = std::move(name), .kind = ControlKind::Button,
            .rect = Rect{left, kSlotTops[slot - 1], 1095, 375}, .text = std::move(text),
            .enabled = false};
}

ControlDesign slotPicture(std::string name, int slot, std::string tooltip) {
    return hidden(picture("form22", std::move(name), Rect{2220, kSlotTops[slot - 1], 360, 360},
                          CursorKind::Normal, std::move(tooltip)));
}

ControlDesign emptySlot(std::string name, int slot) {
    return slotPicture(std::move(name), slot, "Prázdný slot");
}

ControlDesign occupiedSlot(std::string name, int slot) {
    return slotPicture(std::move(name), slot, "Na této pozici je už hra uložena");
}

// A white line from x1 to x2 along a slot's row.
ControlDesign joint(std::string name, int slot, int x1, int x2) {
    return {.name = std::move(name), .kind = ControlKind::Line,
            .rect = Rect{x1, kRows[slot - 1], x2 - x1, 0}, .color = kWhite};
}

ControlDesign label(std::string name, Rect rect, std::string text) {
    return {.name = std::move(name), .kind = ControlKind::Label, .rect = rect,
            .text = std::move(text), .color = kWhite};
}

// The save record is kept in text fields right of the window's edge, where the player never
// sees them.
ControlDesign recordField(int n) {
    return {.name = "Text" + std::to_string(n), .kind = ControlKind::TextField,
            .rect = Rect{kWindowWidth + 240, 120 + (n - 1) * 240, 1215, 285}};
}

std::vector<ControlDesign> designControls() {
    // Save buttons end at 1215 and Load buttons start at 3600; slot pictures span 2220 to 2580.
    std::vector<ControlDesign> c{
        label("Label1", Rect{120, 120, 735, 195}, "Uložit :"),
        label("Label2", Rect{3600, 120, 735, 195}, "Načíst :"),
        slotButton("Command1", 120, 1, "Save 1"),
        slotButton("Command2", 120, 2, "Save 2"),
        slotButton("Command3", 120, 3, "Save 3"),
        emptySlot("Image1", 1),
        emptySlot("Image2", 2),
        emptySlot("Image3", 3),
        occupiedSlot("Image4", 1),
        occupiedSlot("Image5", 2),
        occupiedSlot("Image6", 3),
        slotButton("Command4", 3600, 1, "Load 1"),
        slotButton("Command5", 3600, 2, "Load 2"),
        slotButton("Command6", 3600, 3, "Load 3"),
        joint("Line1", 1, 1215, 2220),
        joint("Line2", 1, 2580, 3600),
        joint("Line3", 2, 1215, 2220),
        joint("Line4", 2, 2580, 3600),
        joint("Line5", 3, 1215, 2220),
        joint("Line6", 3, 2580, 3600),
        // The status line grows with its text; its box reaches to the window's right edge.
        label("Label3", Rect{2295, 2760, kWindowWidth - 2295, 195}, "..."),
        {.name = "Command7", .kind = ControlKind::Button, .rect = Rect{1440, 3120, 1935, 375},
         .text = "Zavřít"},
        {.name = "Timer1", .kind = ControlKind::Timer, .interval = 100},
    };
    for (int n = 1; n <= 15; ++n) c.push_back(recordField(n));
    return c;
}

}  // namespace

const SceneDesign& SaveLoad::designTable() {
    static const SceneDesign design{
        .form = "Form22",
        .caption = "Form22",
        .width = 321,
        .height = 239,
        .background = "form22/background",
        .backColor = {64, 64, 0},  // dark olive, where the picture leaves it showing
        .controls = designControls(),
    };
    return design;
}

}  // namespace kyrvo

#pragma once
// The static design of a window: what the window looks like when it is built, before its load
// handler runs. Every scene writes its design as one table, its rectangles in twips: the one unit
// that holds every place exactly (the cut pipe and the matches lie between two pixels).

#include <cstdint>
#include <string>
#include <vector>

namespace kyrvo {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A rectangle in twips. Lines use it as a segment: (left, top) to (left + width, top + height),
// so width and height may be negative there.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const Rect&) const = default;
};

// A rectangle given in pixels (left, top; width x height), stored in twips: for tests that think
// in pixels.
constexpr Rect pxRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

enum class ControlKind {
    Picture,     // a picture hotspot
    Area,        // an invisible clickable area over the background
    Label,       // a text label (a hotspot too, where it has a handler)
    Button,      // a push button
    ItemButton,  // a two-state picture button, value 0 or 1
    TextField,   // a text box
    Line,        // a drawn line
    Timer,       // no view; ticks while its scene is loaded and it is enabled
};

// The pointer shown over a hotspot. Buttons and the window itself always show the normal pointer.
enum class CursorKind { Normal, Look, Take, Talk, Call, Go };

enum class Align { Left, Center, Right };

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

struct Font {
    std::string family = "MS Sans Serif";
    double pointSize = 8;  // the game's sizes come in quarter points (9.75, 17.25)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

struct ControlDesign {
    std::string name;
    ControlKind kind = ControlKind::Picture;
    Rect rect{};
    std::string text{};
    std::string tooltip{};
    // What the hotspot overlay calls a hotspot that has no tooltip: a short name of our own, in
    // Czech like every text. Shown nowhere else: the tooltips stay the window's own.
    std::string guideName{};
    CursorKind cursor = CursorKind::Normal;
    std::string picture{};  // picture id, for example "house/Image1"; empty for none
    Font font{};
    Color color{0, 0, 0};            // text or line colour
    Color backColor{255, 255, 255};  // label background, used only when opaque
    bool opaque = false;             // a label paints its background
    Align align = Align::Left;
    bool visible = true;
    bool enabled = true;
    int value = 0;      // item buttons: 1 while selected
    int interval = 0;   // timers: milliseconds
    int lineWidth = 1;  // lines: pixels
    // A second place that answers the mouse as this control does, with its pointer: the map's
    // picture of a place under the place's name. Empty for none.
    Rect alsoAt{};
};

enum class WindowKind {
    Borderless,  // no caption bar, fixed size, centred on the screen
    Tool,        // small tool window with a thin caption bar, at a fixed screen position
};

struct SceneDesign {
    std::string form;     // "Form1"
    std::string caption;  // shown in the task bar (and on the tool window's caption bar)
    int width = 0;        // client size in pixels
    int height = 0;
    WindowKind kind = WindowKind::Borderless;
    std::string background{};  // picture id of the full-window background; empty for none
    Color backColor{0, 0, 0};  // shown where no background picture is drawn
    int screenLeft = 0;        // tool windows only: screen position in pixels
    int screenTop = 0;
    std::vector<ControlDesign> controls{};  // design order: the first control is on top
    // A card that a click anywhere puts away: it waits for that click from the moment it loads.
    bool waitsForClick = false;
};

}  // namespace kyrvo

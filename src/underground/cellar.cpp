#include "underground/cellar.h"

namespace kyrvo {

namespace {

using C = CursorKind;

ControlDesign area(std::string name, Rect rect, CursorKind cursor) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect, .cursor = cursor};
}

// The exit arrows are pictures of their own, drawn over the same arrow on the background.
ControlDesign arrow(std::string name, Rect rect, std::string tooltip = {}) {
    std::string id = "form13/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = CursorKind::Go, .picture = std::move(id)};
}

}  // namespace

const SceneDesign& Cellar::designTable() {
    static const SceneDesign design{
        .form = "Form13",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form13/background",
        .controls = {
            // Once shown, the cut pipe lies over the intact one and takes its clicks.
            {.name = "Image1", .kind = ControlKind::Picture, .rect = Rect{3720, 490, 5685, 5160},
             .picture = "form13/Image1", .visible = false},
            {.name = "Image2", .kind = ControlKind::Picture, .rect = Rect{3960, 600, 375, 4935},
             .cursor = C::Take, .picture = "form13/Image2"},
            arrow("Image3", Rect{0, 6720, 480, 480}),
            area("Image4", Rect{2640, 5280, 375, 255}, C::Look),
        }};
    return design;
}

}  // namespace kyrvo

#include "underground/street.h"

namespace kyrvo {

namespace {

using C = CursorKind;

ControlDesign area(std::string name, Rect rect, CursorKind cursor, std::string tooltip = {}) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = cursor};
}

// The exit arrows are pictures of their own, drawn over the same arrow on the background.
ControlDesign arrow(std::string name, Rect rect, std::string tooltip = {}) {
    std::string id = "form11/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = CursorKind::Go, .picture = std::move(id)};
}

}  // namespace

const SceneDesign& Street::designTable() {
    static const SceneDesign design{
        .form = "Form11",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form11/background",
        .controls = {
            arrow("Image1", Rect{0, 6720, 480, 480}, "Jít pryč"),
            // The matches can be taken, so they are a picture of their own.
            {.name = "Image2", .kind = ControlKind::Picture, .rect = Rect{7740, 5900, 585, 405},
             .cursor = C::Take, .picture = "form11/Image2"},
            area("Image3", Rect{8520, 4560, 855, 1095}, C::Look),
            area("Image4", Rect{3360, 3600, 375, 375}, C::Take),
            area("Image5", Rect{2880, 5760, 1455, 375}, C::Look),
        }};
    return design;
}

}  // namespace kyrvo

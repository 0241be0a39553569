#include "underground/hallway.h"

namespace kyrvo {

namespace {

using C = CursorKind;

ControlDesign area(std::string name, Rect rect, CursorKind cursor, std::string tooltip = {}) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = cursor};
}

// The exit arrows are pictures of their own, drawn over the same arrow on the background.
ControlDesign arrow(std::string name, Rect rect, std::string tooltip = {}) {
    std::string id = "form12/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = CursorKind::Go, .picture = std::move(id)};
}

}  // namespace

const SceneDesign& Hallway::designTable() {
    static const SceneDesign design{
        .form = "Form12",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form12/background",
        .controls = {
            arrow("Image1", Rect{0, 6720, 480, 480}, "Jít do prvního patra"),
            arrow("Image2", Rect{4680, 6720, 480, 480}, "Jít pryč"),
            arrow("Image3", Rect{9120, 6720, 480, 480}, "Jít do sklepa"),
            area("Image4", Rect{9000, 2880, 495, 495}, C::Look),
            area("Image5", Rect{6840, 3720, 855, 1215}, C::Look),
            area("Image6", Rect{2400, 1560, 375, 615}, C::Look),
            area("Image7", Rect{5400, 1800, 375, 495}, C::Look),
            area("Image8", Rect{6480, 2160, 255, 375}, C::Look),
        }};
    return design;
}

}  // namespace kyrvo

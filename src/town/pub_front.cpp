#include "town/pub_front.h"

namespace kyrvo {

namespace {

ControlDesign picture(std::string name, Rect rect, std::string tooltip) {
    std::string id = "form6/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = CursorKind::Go, .picture = std::move(id)};
}

// The window and the lamp are painted on the facade; only their description is clickable.
ControlDesign area(std::string name, Rect rect) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect};
}

}  // namespace

const SceneDesign& PubFront::designTable() {
    static const SceneDesign design{
        .form = "Form6",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form6/background",
        .controls = {
            picture("Image1", pxRect(185, 392, 37, 34), "Jít do hospody"),
            picture("Image2", pxRect(0, 448, 32, 32), "Jít pryč"),
            area("Image3", pxRect(480, 192, 153, 145)),
            area("Image4", pxRect(272, 152, 41, 33)),
        }};
    return design;
}

}  // namespace kyrvo

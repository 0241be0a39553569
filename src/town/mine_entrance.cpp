#include "town/mine_entrance.h"

namespace kyrvo {

namespace {

using C = CursorKind;

ControlDesign picture(std::string name, Rect rect, CursorKind cursor, bool visible = true) {
    std::string id = "form8/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .cursor = cursor, .picture = std::move(id), .visible = visible};
}

ControlDesign area(std::string name, Rect rect, CursorKind cursor) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect, .cursor = cursor};
}

}  // namespace

const SceneDesign& MineEntrance::designTable() {
    static const SceneDesign design{
        .form = "Form8",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form8/background",
        .controls = {
            // The paper and the used bandage only appear once the man has been treated.
            picture("Image1", pxRect(440, 328, 53, 52), C::Take, false),
            picture("Image2", pxRect(0, 448, 32, 32), C::Go),
            area("Image3", pxRect(320, 224, 33, 41), C::Talk),
            area("Image4", pxRect(408, 24, 225, 281), C::Look),
            picture("Image5", pxRect(340, 304, 21, 13), C::Look, false),
            area("Image6", pxRect(384, 56, 25, 225), C::Look),
        }};
    return design;
}

}  // namespace kyrvo

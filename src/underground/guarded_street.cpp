#include "underground/guarded_street.h"

namespace kyrvo {

namespace {

using C = CursorKind;

ControlDesign area(std::string name, Rect rect, CursorKind cursor) {
    return {.name = std::move(name), .kind = ControlKind::Area, .rect = rect, .cursor = cursor};
}

ControlDesign picture(std::string name, Rect rect, CursorKind cursor, bool visible = true) {
    std::string id = "form14/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .cursor = cursor, .picture = std::move(id), .visible = visible};
}

}  // namespace

const SceneDesign& GuardedStreet::designTable() {
    static const SceneDesign design{
        .form = "Form14",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form14/background",
        .controls = {
            picture("Image1", Rect{7740, 5900, 585, 405}, C::Take),
            area("Image2", Rect{8520, 4680, 855, 975}, C::Look),
            // The guard stands in the doorway: while he lives, a click on him never reaches
            // the door behind him.
            picture("Image6", Rect{5040, 2040, 1455, 4485}, C::Take),
            area("Image3", Rect{3240, 1320, 2895, 3855}, C::Go),
            area("Image4", Rect{2880, 5760, 1455, 375}, C::Look),
            picture("Image5", Rect{0, 6720, 480, 480}, C::Go),
            picture("Image7", Rect{4560, 4680, 2550, 2280}, C::Look, false),
        }};
    return design;
}

}  // namespace kyrvo

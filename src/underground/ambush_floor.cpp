#include "underground/ambush_floor.h"

namespace kyrvo {

const SceneDesign& AmbushFloor::designTable() {
    static const SceneDesign design{
        .form = "Form15",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form15/background",
        .controls = {
            // No way out: the gunman is the only thing to click before the shot lands.
            {.name = "Image2", .kind = ControlKind::Area, .rect = Rect{4800, 3360, 1095, 2295},
             .cursor = CursorKind::Look},
            {.name = "Timer1", .kind = ControlKind::Timer, .interval = 100},
        }};
    return design;
}

}  // namespace kyrvo

#include "underground/ambush_floor.h"
#include "story/location_art.h"

namespace kyrvo {

const SceneDesign& AmbushFloor::designTable() {
    static const LocationArt art("Form15");
    static const SceneDesign design = art.design({
        // No way out: the gunman is the only thing to click before the shot lands.
        {.name = "Image2", .kind = ControlKind::Area, .rect = Rect{4800, 3360, 1095, 2295},
         .cursor = CursorKind::Look},
        {.name = "Timer1", .kind = ControlKind::Timer, .interval = 100},
    });
    return design;
}

}  // namespace kyrvo

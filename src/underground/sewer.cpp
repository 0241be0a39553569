#include "underground/sewer.h"
#include "story/location_art.h"

namespace kyrvo {

const SceneDesign& Sewer::designTable() {
    static const LocationArt art("Form18");
    static const SceneDesign design = art.design({
        // 3200 pixels of wall whose last 640 repeat its first 640, so the scroll can jump
        // back from -38400 to 0 without a visible seam.
        {.name = "Image1", .kind = ControlKind::Picture, .rect = Rect{0, 1200, 48000, 4725},
         .picture = "form18/Image1"},
        {.name = "Timer1", .kind = ControlKind::Timer, .interval = 1},
    });
    return design;
}

void Sewer::onClick(std::string_view c) {
    handle<Sewer>(c, {{kExit, &Sewer::leave}});
}

void Sewer::leave() {
    goToMap();
}

}  // namespace kyrvo

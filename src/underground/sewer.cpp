#include "underground/sewer.h"

namespace kyrvo {

const SceneDesign& Sewer::designTable() {
    static const SceneDesign design{
        .form = "Form18",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form18/background",
        .backColor = {0, 0, 0},
        .controls = {
            // 3200 pixels of wall whose last 640 repeat its first 640, so the scroll can jump
            // back from -38400 to 0 without a visible seam.
            {.name = "Image1", .kind = ControlKind::Picture, .rect = Rect{0, 1200, 48000, 4725},
             .picture = "form18/Image1"},
            {.name = "Timer1", .kind = ControlKind::Timer, .interval = 1},
        }};
    return design;
}

}  // namespace kyrvo

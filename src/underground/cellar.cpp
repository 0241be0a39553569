#include "underground/cellar.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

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
            hidden(picture("form13", "Image1", Rect{3720, 490, 5685, 5160})),
            picture("form13", "Image2", Rect{3960, 600, 375, 4935}, C::Take),
            arrow("form13", "Image3", Rect{0, 6720, 480, 480}),
            area("Image4", Rect{2640, 5280, 375, 255}, C::Look),
        }};
    return design;
}

}  // namespace kyrvo

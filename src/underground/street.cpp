#include "underground/street.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& Street::designTable() {
    static const SceneDesign design{
        .form = "Form11",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form11/background",
        .controls = {
            arrow("form11", "Image1", Rect{0, 6720, 480, 480}, "Jít pryč"),
            // The matches can be taken, so they are a picture of their own.
            picture("form11", "Image2", Rect{7740, 5900, 585, 405}, C::Take),
            area("Image3", Rect{8520, 4560, 855, 1095}, C::Look),
            area("Image4", Rect{3360, 3600, 375, 375}, C::Take),
            area("Image5", Rect{2880, 5760, 1455, 375}, C::Look),
        }};
    return design;
}

}  // namespace kyrvo

#include "underground/guarded_street.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& GuardedStreet::designTable() {
    static const SceneDesign design{
        .form = "Form14",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form14/background",
        .controls = {
            picture("form14", "Image1", Rect{7740, 5900, 585, 405}, C::Take),
            area("Image2", Rect{8520, 4680, 855, 975}, C::Look),
            // The guard stands in the doorway: while he lives, a click on him never reaches
            // the door behind him.
            picture("form14", "Image6", Rect{5040, 2040, 1455, 4485}, C::Take),
            area("Image3", Rect{3240, 1320, 2895, 3855}, C::Go),
            area("Image4", Rect{2880, 5760, 1455, 375}, C::Look),
            arrow("form14", "Image5", Rect{0, 6720, 480, 480}),
            hidden(picture("form14", "Image7", Rect{4560, 4680, 2550, 2280}, C::Look)),
        }};
    return design;
}

}  // namespace kyrvo

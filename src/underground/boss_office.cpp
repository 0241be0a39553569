#include "underground/boss_office.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& BossOffice::designTable() {
    static const SceneDesign design{
        .form = "Form17",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form17/background",
        .controls = {
            area("Image1", Rect{2760, 600, 1815, 1935}, C::Look),
            area("Image2", Rect{2160, 3480, 3135, 375}, C::Look),
            area("Image3", Rect{6360, 2520, 1800, 3075}, C::Take),
            arrow("form17", "Image4", Rect{0, 6720, 480, 480}),
        }};
    return design;
}

}  // namespace kyrvo

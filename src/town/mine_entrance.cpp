#include "town/mine_entrance.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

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
            hidden(picture("form8", "Image1", pxRect(440, 328, 53, 52), C::Take)),
            arrow("form8", "Image2", pxRect(0, 448, 32, 32)),
            area("Image3", pxRect(320, 224, 33, 41), C::Talk),
            area("Image4", pxRect(408, 24, 225, 281), C::Look),
            hidden(picture("form8", "Image5", pxRect(340, 304, 21, 13), C::Look)),
            area("Image6", pxRect(384, 56, 25, 225), C::Look),
        }};
    return design;
}

}  // namespace kyrvo

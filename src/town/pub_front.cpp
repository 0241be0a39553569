#include "town/pub_front.h"

#include "core/hotspots.h"

namespace kyrvo {

const SceneDesign& PubFront::designTable() {
    static const SceneDesign design{
        .form = "Form6",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form6/background",
        .controls = {
            picture("form6", "Image1", pxRect(185, 392, 37, 34), CursorKind::Go, "Jít do hospody"),
            arrow("form6", "Image2", pxRect(0, 448, 32, 32), "Jít pryč"),
            // The window and the lamp are painted on the facade; only their description is
            // clickable, under the plain pointer.
            area("Image3", pxRect(480, 192, 153, 145)),
            area("Image4", pxRect(272, 152, 41, 33)),
        }};
    return design;
}

}  // namespace kyrvo

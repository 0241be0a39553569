#include "town/house.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& House::designTable() {
    static const SceneDesign design{
        .form = "Form3",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form3/background",
        .controls = {
            // Every hotspot of the house is a picture of its object, so that taking it can hide it.
            // The closed cabinet door comes first: it covers the wallet and the bandage on the
            // shelves behind it until it has been opened.
            picture("form3", "Image4", pxRect(123, 123, 69, 116), C::Take, "Otevřít skříňku"),
            picture("form3", "Image3", pxRect(133, 144, 50, 26), C::Take, "Vzít peněženku"),
            picture("form3", "Image2", pxRect(133, 184, 55, 26), C::Take, "Vzít obvaz"),
            picture("form3", "Image6", pxRect(258, 254, 26, 43), C::Call, "Někam si zavolat"),
            picture("form3", "Image5", pxRect(297, 283, 62, 36), C::Look, "Kouknout do bloku"),
            picture("form3", "Image1", pxRect(432, 312, 61, 31), C::Take, "Vzít klíč"),
            picture("form3", "Image7", pxRect(480, 40, 80, 110), C::Look, "Kouknout na diplom"),
            picture("form3", "Image8", pxRect(509, 254, 61, 52), C::Take, "Vzít si léky"),
            // No way out before the key has been taken.
            hidden(arrow("form3", "Image9", pxRect(0, 448, 32, 32), "Jít pryč")),
        }};
    return design;
}

}  // namespace kyrvo

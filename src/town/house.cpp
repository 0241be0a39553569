#include "town/house.h"

namespace kyrvo {

namespace {

using C = CursorKind;

// Every hotspot of the house is a picture of its object, so that taking it can hide it.
ControlDesign object(std::string name, Rect rect, std::string tooltip, CursorKind cursor) {
    std::string picture = "form3/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = cursor, .picture = std::move(picture)};
}

ControlDesign hidden(ControlDesign c) {
    c.visible = false;
    return c;
}

}  // namespace

const SceneDesign& House::designTable() {
    static const SceneDesign design{
        .form = "Form3",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form3/background",
        .controls = {
            // The closed cabinet door comes first: it covers the wallet and the bandage on the
            // shelves behind it until it has been opened.
            object("Image4", pxRect(123, 123, 69, 116), "Otevřít skříňku", C::Take),
            object("Image3", pxRect(133, 144, 50, 26), "Vzít peněženku", C::Take),
            object("Image2", pxRect(133, 184, 55, 26), "Vzít obvaz", C::Take),
            object("Image6", pxRect(258, 254, 26, 43), "Někam si zavolat", C::Call),
            object("Image5", pxRect(297, 283, 62, 36), "Kouknout do bloku", C::Look),
            object("Image1", pxRect(432, 312, 61, 31), "Vzít klíč", C::Take),
            object("Image7", pxRect(480, 40, 80, 110), "Kouknout na diplom", C::Look),
            object("Image8", pxRect(509, 254, 61, 52), "Vzít si léky", C::Take),
            // No way out before the key has been taken.
            hidden(object("Image9", pxRect(0, 448, 32, 32), "Jít pryč", C::Go)),
        }};
    return design;
}

}  // namespace kyrvo

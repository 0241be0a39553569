#include "town/pub_bar.h"

#include "core/hotspots.h"

namespace kyrvo {

namespace {

using C = CursorKind;

// The tooltip promises 45 Kč; the barman charges 50 all the same.
ControlDesign beer(std::string name, Rect rect) {
    return picture("form7", std::move(name), rect, C::Take, "Koupit si pivo (45 Kč)");
}

}  // namespace

const SceneDesign& PubBar::designTable() {
    static const SceneDesign design{
        .form = "Form7",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form7/background",
        .controls = {
            arrow("form7", "Image1", pxRect(0, 448, 32, 32)),
            beer("Image2", pxRect(8, 273, 56, 78)),
            beer("Image3", pxRect(331, 267, 51, 80)),
            beer("Image4", pxRect(392, 275, 53, 84)),
            picture("form7", "Image5", pxRect(449, 246, 49, 87), C::Take, "Načórovat sklenici"),
            picture("form7", "Image6", pxRect(464, 328, 25, 59), C::Take, "Vzít si tužku"),
            picture("form7", "Image7", pxRect(566, 348, 56, 47), C::Take, "Koupit cíga (85 Kč)"),
            // The barman is part of the room, not a picture of his own.
            area("Image8", pxRect(128, 160, 97, 65), C::Talk),
        }};
    return design;
}

}  // namespace kyrvo

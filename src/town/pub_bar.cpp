#include "town/pub_bar.h"

namespace kyrvo {

namespace {

using C = CursorKind;

ControlDesign picture(std::string name, Rect rect, CursorKind cursor, std::string tooltip = {}) {
    std::string id = "form7/" + name;
    return {.name = std::move(name), .kind = ControlKind::Picture, .rect = rect,
            .tooltip = std::move(tooltip), .cursor = cursor, .picture = std::move(id)};
}

// The tooltip promises 45 Kč; the barman charges 50 all the same.
ControlDesign beer(std::string name, Rect rect) {
    return picture(std::move(name), rect, C::Take, "Koupit si pivo (45 Kč)");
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
            picture("Image1", pxRect(0, 448, 32, 32), C::Go),
            beer("Image2", pxRect(8, 273, 56, 78)),
            beer("Image3", pxRect(331, 267, 51, 80)),
            beer("Image4", pxRect(392, 275, 53, 84)),
            picture("Image5", pxRect(449, 246, 49, 87), C::Take, "Načórovat sklenici"),
            picture("Image6", pxRect(464, 328, 25, 59), C::Take, "Vzít si tužku"),
            picture("Image7", pxRect(566, 348, 56, 47), C::Take, "Koupit cíga (85 Kč)"),
            // The barman is part of the room, not a picture of his own.
            {.name = "Image8", .kind = ControlKind::Area, .rect = pxRect(128, 160, 97, 65),
             .cursor = C::Talk},
        }};
    return design;
}

}  // namespace kyrvo

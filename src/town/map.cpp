#include "town/map.h"

namespace kyrvo {

namespace {

// The destinations are white bold words over the skyline; each one leads somewhere.
ControlDesign destination(std::string name, Rect rect, std::string text, bool revealed = true) {
    return {.name = std::move(name), .kind = ControlKind::Label, .rect = rect,
            .text = std::move(text), .cursor = CursorKind::Go,
            .font = {.pointSize = 12, .bold = true}, .color = {255, 255, 255},
            .visible = revealed};
}

}  // namespace

const SceneDesign& Map::designTable() {
    static const SceneDesign design{
        .form = "Form5",
        .caption = "Kyrvo",
        .width = 639,
        .height = 480,
        .background = "form5/background",
        .controls = {
            destination("Label1", pxRect(320, 64, 98, 24), "Tvůj barák"),
            destination("Label3", pxRect(136, 208, 85, 24), "Hospoda"),
            // The rest of the town appears as the story reveals it.
            destination("Label2", pxRect(64, 256, 32, 24), "Důl", false),
            destination("Label5", pxRect(56, 96, 75, 24), "Fízlárna", false),
            destination("Label4", pxRect(376, 224, 184, 24), "Západní ulice č.259", false),
            destination("Label6", pxRect(304, 352, 53, 24), "Kanál", false),
            {.name = "Label7", .kind = ControlKind::Label, .rect = pxRect(552, 448, 76, 29),
             .text = "MENU", .tooltip = "Jít do menu", .cursor = CursorKind::Go,
             .font = {.pointSize = 18, .bold = true}, .color = {255, 255, 255}},
        }};
    return design;
}

}  // namespace kyrvo

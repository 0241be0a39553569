/*
 * Describes the card that closes a lost game: four centred lines of text over a background
 * picture. The design is built once as a static and handed to the scene by the constructor. The
 * card defines no handlers of its own.
 */
#include "fight/game_over_card.h"

namespace kyrvo {

namespace {

// The card's text, centred; the labels swallow clicks so that only the background leads on.
ControlDesign line(std::string name, Rect rect, std::string text, Color color = {0, 0, 0},
                   double pointSize = 9.75) {
    return {.name = std::move(name), .kind = ControlKind::Label, .rect = rect,
            .text = std::move(text), .font = {.pointSize = pointSize, .bold = true},
            .color = color, .align = Align::Center};
}

}  // namespace

// The title line is larger and dark red; the other lines use the helper's default of black, bold,
// 9.75 point.
const SceneDesign& GameOverCard::designTable() {
    static const SceneDesign design{
        .form = "Form20",
        .caption = "Form20",
        .width = 639,
        .height = 480,
        .background = "form20/background",
        .controls = {
            line("Label1", Rect{3915, 120, 1785, 435}, "Konec hry", {192, 0, 0}, 17.25),
            line("Label2", Rect{990, 600, 7635, 240},
                 "Poté, co jsi zemřel, pozůstalí odklidili tvou mrtvolu a zakopali ji na "
                 "louce..."),
            line("Label3", Rect{1335, 1080, 6945, 240},
                 "O tvůj hrob se už 4 roky stará jedna 86 paní, která má rakovinu :-( ..."),
            line("Label4", Rect{3960, 1560, 1695, 240}, "End of the line..."),
        }};
    return design;
}

}  // namespace kyrvo

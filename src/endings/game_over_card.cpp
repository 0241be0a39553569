/*
 * Describes the lost-game card as four fixed lines that wait for a click, offers the way back on
 * load, and on a click closes the card, records the ending and shows the menu.
 */
#include "game_over_card.h"

#include "core/game.h"
#include "core/translate.h"
#include "story/card_text.h"
#include "story/progress.h"
#include "story/rewind.h"
#include "story/windows.h"

namespace kyrvo {

const SceneDesign& GameOverCard::designTable() {
    // Built once, on the first call, and kept for the program's life, which the scene's stored
    // reference to its design depends on.
    static const SceneDesign design{
        .form = "Form20",
        .caption = std::string(kGameTitle),
        .width = 639,
        .height = 480,
        .background = "form20/background",
        .controls =
            {
                cardLine("Label1", Rect{3915, 120, 1785, 435}, N_("Konec hry"), {192, 0, 0}, 17.25),
                cardLine(
                    "Label2", Rect{990, 600, 7635, 240},
                    N_("Poté, co jsi zemřel, pozůstalí odklidili tvou mrtvolu a zakopali ji na "
                       "louce...")),
                cardLine(
                    "Label3", Rect{1335, 1080, 6945, 240},
                    N_("O tvůj hrob se už 4 roky stará jedna 86 paní, která má rakovinu :-( ...")),
                cardLine("Label4", Rect{3960, 1560, 1695, 240}, "End of the line..."),
            },
        .waitsForClick = true};
    return design;
}

void GameOverCard::onLoad() {
    rewind::offerWayBack(game(), *this);
}

void GameOverCard::onWindowClick() {
    // The card is closed first, so it is gone before the menu is shown.
    close();
    progress::ended(game());
    game().show(windows::kMenu);
}

}  // namespace kyrvo

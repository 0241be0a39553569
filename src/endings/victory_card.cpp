/*
 * Shows the closing card of a won game and, when the card is clicked, hands over to the credits
 * video and then to the main menu. The layout is built once as a static design, and the
 * constructor passes it to the scene.
 */
#include "victory_card.h"

#include "core/game.h"
#include "core/translate.h"
#include "story/card_text.h"
#include "story/videos.h"
#include "story/windows.h"

namespace kyrvo {

// Built on the first call and kept for the rest of the program, so every card made from this class
// shares one design.
const SceneDesign& VictoryCard::designTable() {
    static const SceneDesign design{
        .form = "Form21",
        .caption = std::string(kGameTitle),
        .width = 631,
        .height = 446,
        .background = "form21/background",
        .controls =
            {
                cardLine("Label1", Rect{3855, 120, 1785, 435}, N_("Konec hry"), {192, 0, 0}, 17.25),
                // Two lines high: the text wraps inside the box.
                cardLine("Label2", Rect{360, 600, 8745, 600},
                         N_("Poté, co jsi zabil bosse, vzal sis diamant koupil si jachtu a vlastní "
                            "ostrov a "
                            "na ten se odstěhoval...")),
                // Room for a second line down to the last one.
                cardLine(
                    "Label3", Rect{1305, 1320, 6885, 480},
                    N_("O 2 roky později tě uštkl jedovatý had a zemřel jsi na otravu krve...")),
                cardLine("Label4", Rect{3900, 1800, 1695, 240}, "End of the line..."),
            },
        .waitsForClick = true};
    return design;
}

// The card closes first, then the credits video is played, and the menu is asked for only after
// that call returns.
void VictoryCard::onWindowClick() {
    close();
    videos::play(game(), Video::Credits);
    game().show(windows::kMenu);
}

}  // namespace kyrvo

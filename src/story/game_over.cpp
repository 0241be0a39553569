#include "story/game_over.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "fight/game_over_card.h"
#include "shell/main_menu.h"

namespace kyrvo {

void gameOver(Game& game, Scene& caller) {
    caller.close();
    // Every window of a game in progress, in this order. The credits, the save window and the
    // making-of belong to the menu and stay as they are.
    static constexpr std::array<std::string_view, 20> kGameWindows{
        "Form1",  "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",
        "Form8",  "Form9",  "Form10", "Form11", "Form12", "Form13", "Form14",
        "Form15", "Form16", "Form17", "Form18", "Form19", "Form21"};
    for (std::string_view form : kGameWindows) game.closeIfOpen(form);

    game.scene<GameOverCard>().showModal();

    game.state().menu.Tl19 = false;
    game.scene<MainMenu>().setEnabled("Command19", false);
}

}  // namespace kyrvo

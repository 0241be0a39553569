#include "story/game_over.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "story/progress.h"
#include "story/windows.h"

namespace kyrvo {

void gameOver(Game& game, Scene& caller) {
    caller.close();
    // Every window of a game in progress, in this order. The credits, the save window and the
    // making-of belong to the menu and stay as they are.
    using namespace windows;
    static constexpr std::array<std::string_view, 20> kGameWindows{
        kMenu,           kVideoPlayer,  kHouse,       kInventory,  kMap,
        kPubFront,       kPubBar,       kMineEntrance, kStoryCard, kPoliceStation,
        kStreet,         kHallway,      kCellar,      kGuardedStreet, kAmbushFloor,
        kFirstFloor,     kBossOffice,   kSewer,       kBossFight,  kVictoryCard};
    for (std::string_view form : kGameWindows) game.closeIfOpen(form);

    game.showModal(kGameOverCard);

    progress::lost(game);
}

}  // namespace kyrvo

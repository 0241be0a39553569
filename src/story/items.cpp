#include "story/items.h"

#include "core/game.h"
#include "story/windows.h"

namespace kyrvo {

bool holding(Game& game, Item item) {
    return game.state().hand.items[index(item)];
}

void release(Game& game, Item item) {
    game.state().hand.items[index(item)] = false;
    // The inventory's button shows the hand (and is brought up for it, as any change of it is).
    game.scene(windows::kInventory).setValue(buttonOf(item), 0);
}

}  // namespace kyrvo

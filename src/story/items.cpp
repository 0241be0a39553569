#include "story/items.h"

#include "core/game.h"
#include "inventory/inventory.h"

namespace kyrvo {

bool holding(Game& game, Item item) {
    return game.scene<Inventory>().value(buttonOf(item)) == 1;
}

void release(Game& game, Item item) { game.scene<Inventory>().setValue(buttonOf(item), 0); }

}  // namespace kyrvo

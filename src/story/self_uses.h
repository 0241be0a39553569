#pragma once
// What using an item on yourself does: the inventory's button does it, and the hints look one
// use ahead with it, to warn of a use that would lose the game.

#include <array>

#include "core/game_state.h"
#include "story/items.h"

namespace kyrvo {

// What using an item on yourself does, in the order the button looks at the items.
struct SelfUse {
    Item item;
    void (*useUp)(GameState&);
    float life;
    const char* text;
};

extern const std::array<SelfUse, 8> kSelfUses;

// The item's name as its inventory button names it (a Czech text, the key of its translation).
const char* itemName(Item item);

// Whether the player carries the item (its inventory button is up to be pressed).
bool carries(const GameState& state, Item item);

}  // namespace kyrvo

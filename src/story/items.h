#pragma once
// The items of the inventory window, by what they are, and the items in hand: the game state
// keeps what the player holds, and the inventory's pressed buttons show it. The button names stay
// the game's own.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/game_state.h"

namespace kyrvo {

class Game;

enum class Item {
    Match,         // Check1
    Bandage,       // Check2
    Medicine,      // Check3
    Cigarettes,    // Check4
    Pen,           // Check5
    Paper,         // Check6
    Cake,          // Check7
    Knife,         // Check8
    Beer,          // Check9
    PoisonedCake,  // Check10
    LitCigarette,  // Check11
};

// Check1 to Check11, in the order the inventory counts them.
inline constexpr std::array<std::string_view, 11> kItemButtons{
    "Check1", "Check2", "Check3", "Check4",  "Check5", "Check6",
    "Check7", "Check8", "Check9", "Check10", "Check11"};
static_assert(kItemButtons.size() == HandState{}.items.size(), "one place in hand per button");

// The inventory's two buttons that act on what is in hand.
inline constexpr std::string_view kUseOnYourselfButton = "Command1";
inline constexpr std::string_view kCombineButton = "Command2";

constexpr std::size_t index(Item item) {
    return static_cast<std::size_t>(item);
}
constexpr std::string_view buttonOf(Item item) {
    return kItemButtons[index(item)];
}

// The item is in hand: the player has selected it in the inventory.
bool holding(Game& game, Item item);
// Lets go of the item, as a scene does with an item it has used up; its button comes up.
void release(Game& game, Item item);

}  // namespace kyrvo

#pragma once
// The items of the inventory window, by what they are. A scene that needs an item in hand asks
// whether its button in the inventory is pressed; the button names stay the game's own.

#include <array>
#include <string_view>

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

constexpr std::string_view buttonOf(Item item) { return kItemButtons[static_cast<int>(item)]; }

// The item is in hand: its button in the inventory window is selected.
bool holding(Game& game, Item item);
// Releases the item's button, as a scene does with an item it has used up.
void release(Game& game, Item item);

}  // namespace kyrvo

#pragma once
// The game's own files in its data folder: a saved game in each of the three slots, and the
// number of story videos the menu offers.

#include <string>

namespace kyrvo::saves {

inline constexpr int kSlots = 3;

// "save1" to "save3": a slot's file without its extension.
inline std::string slotBase(int slot) {
    return "save" + std::to_string(slot);
}
inline constexpr const char* kExtension = ".saw";
inline std::string slotFile(int slot) {
    return slotBase(slot) + kExtension;
}

// Where the menu keeps how many videos the player has reached, for the next start.
inline const std::string kVideosFile = slotFile(0);

}  // namespace kyrvo::saves

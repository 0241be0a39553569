#pragma once
// Saved games taken along the story, for tools that should start a game part-way through it.

#include <array>
#include <string_view>

namespace kyrvo::explore {

struct StorySave {
    std::string_view where;   // where the player stands, for a report
    std::string_view record;  // the slot file's content, exactly as the game wrote it
};

// Each was saved from the map by a player following the hints from a new game
// (tests/walk/hints/follower.walk), at the point named (the last after dialling the number the
// credits hide); tests/walk/persistence/story_saves.walk plays those ways again and checks that the
// game still writes these very records.
inline constexpr std::array<StorySave, 5> kStorySaves{{
    {"before the mine", "10000111111111111110000100011110110000000000000140100002"},
    {"before the police station", "11000111111111111101000111011110111110000000000140100002"},
    {"before house No. 259", "11000111111111111001110111011110111100110110000140100002"},
    {"before the fight", "11000111111111111001100111011110111100110110011140100002"},
    // The hidden number dialled at home as well: the sewer is on the map.
    {"before the fight, the sewer open",
     "11000111111111111001100111111110111100110110011140100002"},
}};

}  // namespace kyrvo::explore

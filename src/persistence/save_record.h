#pragma once
// The saved game as the game has always written it: 56 ASCII digits, 47 flags ("1" true, "0"
// false) and then money, life and beers as three digits each, in a fixed order. Slot files
// written by every version of the game load here and the reverse, so the layout never changes.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/store.h"

namespace kyrvo {

inline constexpr std::size_t kRecordLength = 56;
// The most a slot file may hold: the record and the line break a text editor adds after it.
inline constexpr std::size_t kSlotFileLimit = kRecordLength + 2;
// The window keeps the record in thirteen pieces, one per owner window and one per number.
inline constexpr std::size_t kRecordGroups = 13;

// The record of a state, in its thirteen pieces; put together they are the whole record.
std::array<std::string, kRecordGroups> recordGroups(const GameState& state);
std::string buildRecord(const GameState& state);

// The record in a slot file's content: the content without one line break (LF or CR LF) at its
// end, which a text editor leaves after the digits. The game itself writes none.
std::string_view recordInFile(std::string_view content);

enum class RecordProblem { None, TooShort, TooLong, NotDigits };

// Whether a slot's content is a record the game can load: exactly 56 digits.
RecordProblem checkRecord(std::string_view record);

// What the slot loader makes of a slot file read from the store with kSlotFileLimit:
// nothing for a file it could not read; else the record it holds (the content without its line
// break, empty for a file too long to keep) and what is wrong with it.
struct SlotRecord {
    RecordProblem problem = RecordProblem::None;
    std::string record;
};
std::optional<SlotRecord> slotRecord(const BoundedRead& file);

// Replaces every variable the record holds by its value there and marks a game in progress.
// A flag is true only for the digit "1"; the stored "game in progress" flag is not looked at,
// because a loaded game is always one in progress. The video to play next and the house's
// loaded flag are not part of a record and keep their values. A record that checkRecord
// refuses changes nothing and gives false.
bool applyRecord(std::string_view record, GameState& state);

}  // namespace kyrvo

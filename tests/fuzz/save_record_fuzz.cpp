// libFuzzer target for the save record reader: any bytes at all may lie in a slot file. The
// reader must never crash, must refuse exactly what the check refuses without touching the
// game, and a record it accepts must write back as the same digits but for the two the game
// rewrites: "1" for a game in progress and "0" for a flag that held another digit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/save_record.h"

namespace {

constexpr std::size_t kFlags = 47;
constexpr std::size_t kGameInProgress = 11;  // the twelfth character

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kyrvo;
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    GameState state;
    state.menu.Playvideo = "Files\\32210_4.orxv";
    state.house.I3Aktiv = true;
    state.house.obj_klic = true;
    state.inventory.penize = 77;
    const std::string before = buildRecord(state);

    const bool accepted = applyRecord(content, state);
    require(accepted == (checkRecord(content) == RecordProblem::None));
    require(state.menu.Playvideo == "Files\\32210_4.orxv" && state.house.I3Aktiv);
    const std::string after = buildRecord(state);
    require(after.size() == kRecordLength);
    if (!accepted) {
        require(after == before);
        return 0;
    }
    std::string expected(content);
    for (std::size_t i = 0; i < kFlags; ++i) {
        expected[i] = (i == kGameInProgress || content[i] == '1') ? '1' : '0';
    }
    require(after == expected);
    return 0;
}

// libFuzzer target for loading a save slot: any bytes at all may lie in a slot file. They go the
// way a player's file goes: into a file, through the bounded reader, the line break an editor
// adds taken off, the slot loader's verdict, and the record applied to a game. Nothing may crash;
// more than a slot holds must be refused unread; the loader must refuse exactly what the check
// refuses, without touching the game; and a record it accepts must write back as the same
// digits but for the two the game rewrites: "1" for a game in progress and "0" for a flag that
// held another digit.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_record.h"
#include "platform/files/bounded_read.h"

namespace {

constexpr std::size_t kFlags = 47;
constexpr std::size_t kGameInProgress = 11;  // the twelfth character

void require(bool holds) {
    if (!holds) std::abort();
}

// The slot file: a file in memory, reached by a path as the game reaches its slots.
struct SlotFile {
    int fd = ::memfd_create("save1.saw", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    void hold(std::string_view bytes) const {
        require(fd >= 0 && ::ftruncate(fd, 0) == 0);
        require(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kyrvo;
    static const SlotFile slot;
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    slot.hold(content);

    GameState state;
    state.menu.videoToPlay = "Files\\32210_4.orxv";
    state.house.houseLoaded = true;
    state.house.keyTaken = true;
    state.inventory.money = 77;
    const std::string before = buildRecord(state);

    const BoundedRead file = kyrvo::files::readBounded(slot.path, kSlotFileLimit);
    const std::optional<SlotRecord> read = slotRecord(file);
    require(read.has_value());
    if (size > kSlotFileLimit) {
        require(file.outcome == BoundedRead::Outcome::TooLong && file.bytes.empty());
        require(read->problem == RecordProblem::TooLong && read->record.empty());
        return 0;
    }
    require(file.outcome == BoundedRead::Outcome::Read && file.bytes == content);
    // One line break at the end, LF or CR LF, and nothing else is taken off.
    std::string_view record = content;
    if (record.ends_with("\r\n")) {
        record.remove_suffix(2);
    } else if (record.ends_with('\n')) {
        record.remove_suffix(1);
    }
    require(read->record == record);

    const bool accepted = read->problem == RecordProblem::None;
    require(accepted == (checkRecord(record) == RecordProblem::None));
    require(applyRecord(read->record, state) == accepted);
    require(state.menu.videoToPlay == "Files\\32210_4.orxv" && state.house.houseLoaded);
    const std::string after = buildRecord(state);
    require(after.size() == kRecordLength);
    if (!accepted) {
        require(after == before);
        return 0;
    }
    std::string expected(record);
    for (std::size_t i = 0; i < kFlags; ++i) {
        expected[i] = (i == kGameInProgress || record[i] == '1') ? '1' : '0';
    }
    require(after == expected);
    return 0;
}

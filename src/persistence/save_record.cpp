#include "persistence/save_record.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/text.h"

namespace kyrvo {

namespace {

constexpr std::size_t kNumberDigits = 3;

// The record holds every saved variable in the order of the state's table: first the flags, one
// character each, then the numbers, three characters each. Its pieces are the flags of each
// owner window and then each number on its own.
struct Layout {
    std::vector<const StateVariable*> fields;
    std::array<std::size_t, kRecordGroups> groupLengths{};
};

Layout makeLayout() {
    Layout layout;
    std::vector<std::size_t> groups;
    std::string_view owner;
    for (const auto type : {StateVariable::Type::Flag, StateVariable::Type::Number}) {
        for (const StateVariable& v : stateVariables()) {
            if (!v.saved || v.type != type) continue;
            layout.fields.push_back(&v);
            if (type == StateVariable::Type::Number) {
                groups.push_back(kNumberDigits);
            } else if (groups.empty() || v.owner != owner) {
                groups.push_back(1);
            } else {
                ++groups.back();
            }
            owner = v.owner;
        }
    }
    std::size_t length = 0;
    for (const std::size_t g : groups) length += g;
    if (groups.size() != kRecordGroups || length != kRecordLength) {
        throw std::logic_error("the state's table does not give the save record's layout");
    }
    std::copy(groups.begin(), groups.end(), layout.groupLengths.begin());
    return layout;
}

const Layout& layout() {
    static const Layout resolved = makeLayout();
    return resolved;
}

// Every number must stay inside its three digits, or it would shift every field after it.
std::string numberField(float value) {
    if (!(value >= 0.0f)) return "000";  // below zero, and a value that is not a number at all
    if (value > 999.0f) return "999";
    return threeDigits(value);
}

}  // namespace

std::string buildRecord(const GameState& state) {
    // The variable table hands out references for writing too; reading goes through a copy.
    GameState s = state;
    std::string record;
    record.reserve(kRecordLength);
    for (const StateVariable* v : layout().fields) {
        if (v->type == StateVariable::Type::Flag) {
            record += v->flag(s) ? '1' : '0';
        } else {
            record += numberField(v->number(s));
        }
    }
    return record;
}

std::array<std::string, kRecordGroups> recordGroups(const GameState& state) {
    const std::string record = buildRecord(state);
    std::array<std::string, kRecordGroups> groups;
    std::size_t at = 0;
    for (std::size_t g = 0; g < kRecordGroups; ++g) {
        groups[g] = record.substr(at, layout().groupLengths[g]);
        at += layout().groupLengths[g];
    }
    return groups;
}

std::string_view recordInFile(std::string_view content) {
    if (content.ends_with("\r\n")) return content.substr(0, content.size() - 2);
    if (content.ends_with('\n')) return content.substr(0, content.size() - 1);
    return content;
}

std::optional<SlotRecord> slotRecord(const BoundedRead& file) {
    switch (file.outcome) {
        case BoundedRead::Outcome::Unreadable:
            return std::nullopt;
        case BoundedRead::Outcome::TooLong:
            return SlotRecord{RecordProblem::TooLong, {}};
        case BoundedRead::Outcome::Read:
            break;
    }
    const std::string_view record = recordInFile(file.bytes);
    return SlotRecord{checkRecord(record), std::string(record)};
}

RecordProblem checkRecord(std::string_view record) {
    if (record.size() < kRecordLength) return RecordProblem::TooShort;
    if (record.size() > kRecordLength) return RecordProblem::TooLong;
    const bool digits =
        std::all_of(record.begin(), record.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? RecordProblem::None : RecordProblem::NotDigits;
}

bool applyRecord(std::string_view record, GameState& state) {
    if (checkRecord(record) != RecordProblem::None) return false;
    std::size_t at = 0;
    for (const StateVariable* v : layout().fields) {
        if (v->type == StateVariable::Type::Flag) {
            bool& flag = v->flag(state);
            flag = &flag == &state.menu.gameInProgress || record[at] == '1';
            at += 1;
        } else {
            v->number(state) = static_cast<float>(numericValue(record.substr(at, kNumberDigits)));
            at += kNumberDigits;
        }
    }
    return true;
}

}  // namespace kyrvo

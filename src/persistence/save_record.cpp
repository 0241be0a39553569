#include "persistence/save_record.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/text.h"

namespace kyrvo {

namespace {

struct Field {
    std::string_view owner;
    std::string_view name;
};

// Every variable of the record in record order: 47 flags of one character, then three numbers
// of three characters.
constexpr std::array<Field, 50> kLayout{{
    {"Form1", "PlayVideo0"},   {"Form1", "PlayVideo1"},      {"Form1", "PlayVideo2"},
    {"Form1", "PlayVideo3"},   {"Form1", "PlayVideo4"},      {"Form1", "activeTL0"},
    {"Form1", "activeTL1"},    {"Form1", "activeTL2"},       {"Form1", "activeTL3"},
    {"Form1", "activeTL4"},    {"Form1", "activeTL5"},       {"Form1", "Tl19"},
    {"Form3", "obj_leky"},     {"Form3", "obj_klic"},        {"Form3", "obj_skrinka"},
    {"Form3", "obj_obvaz"},    {"Form3", "obj_penize"},      {"Form3", "ctrl_leky"},
    {"Form3", "ctrl_obvaz"},   {"Form3", "CopyText"},        {"Form3", "AktivVolano"},
    {"Form4", "ctrl_OtravKolac"}, {"Form4", "ctrl_FireCigo"},
    {"Form5", "vid_dul"},      {"Form5", "vid_policie"},     {"Form5", "vid_unknown"},
    {"Form5", "vid_kan"},
    {"Form7", "obj_ciga"},     {"Form7", "obj_tuzka"},       {"Form7", "obj_pivo1"},
    {"Form7", "obj_pivo2"},    {"Form7", "obj_pivo3"},       {"Form7", "ctrl_ciga"},
    {"Form7", "ctrl_tuzka"},
    {"Form8", "UzdravHum"},    {"Form8", "obj_papir"},       {"Form8", "ctrl_papir"},
    {"Form8", "SpecPap"},
    {"Form10", "obj_nuz"},     {"Form10", "ctrl_nuz"},       {"Form10", "ctrl_kolac"},
    {"Form10", "AktivFizl"},   {"Form10", "FizlKec"},
    {"Form11", "obj_sirky"},   {"Form11", "ctrl_sirky"},
    {"Form13", "trubky"},
    {"Form14", "MrtvejChlap"},
    {"Form4", "penize"},       {"Form4", "Zivot"},           {"Form7", "ctrl_pivo"},
}};

// Characters of each piece, in record order.
constexpr std::array<std::size_t, kRecordGroups> kGroupLengths{12, 9, 2, 4, 7, 4, 5,
                                                               2,  1, 1, 3, 3, 3};

constexpr std::size_t kNumberDigits = 3;

const std::vector<const StateVariable*>& layout() {
    static const std::vector<const StateVariable*> resolved = [] {
        std::vector<const StateVariable*> out;
        for (const Field& f : kLayout) {
            const StateVariable* v = findStateVariable(f.owner, f.name);
            if (!v) throw std::logic_error("the save record names an unknown variable");
            out.push_back(v);
        }
        return out;
    }();
    return resolved;
}

bool isGameInProgress(const StateVariable& v) { return v.owner == "Form1" && v.name == "Tl19"; }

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
    for (const StateVariable* v : layout()) {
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
        groups[g] = record.substr(at, kGroupLengths[g]);
        at += kGroupLengths[g];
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
        case BoundedRead::Outcome::Unreadable: return std::nullopt;
        case BoundedRead::Outcome::TooLong: return SlotRecord{RecordProblem::TooLong, {}};
        case BoundedRead::Outcome::Read: break;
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
    for (const StateVariable* v : layout()) {
        if (v->type == StateVariable::Type::Flag) {
            v->flag(state) = isGameInProgress(*v) || record[at] == '1';
            at += 1;
        } else {
            v->number(state) = static_cast<float>(numericValue(record.substr(at, kNumberDigits)));
            at += kNumberDigits;
        }
    }
    return true;
}

}  // namespace kyrvo

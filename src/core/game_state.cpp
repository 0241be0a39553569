/*
 * Builds the table of state variables by expanding the same X-macro lists that declare the state
 * structs, so the rows follow the declaration order. Each row carries an accessor that returns a
 * reference into any GameState. Both lookups scan the table linearly.
 */
#include "core/game_state.h"

namespace kyrvo {

namespace {

// A function returning a reference into the state it is given, so one row can read and write any
// GameState.
template <typename T>
using Access = std::function<T&(GameState&)>;

// The overload is chosen by the accessor's value type; the row's other two accessors stay empty.
StateVariable variable(std::string_view owner, std::string_view name, std::string_view member,
                       bool saved, Access<bool> flag) {
    return {owner, name, member, StateVariable::Type::Flag, saved, std::move(flag), {}, {}};
}
StateVariable variable(std::string_view owner, std::string_view name, std::string_view member,
                       bool saved, Access<float> number) {
    return {owner, name, member, StateVariable::Type::Number, saved, {}, std::move(number), {}};
}
StateVariable variable(std::string_view owner, std::string_view name, std::string_view member,
                       bool saved, Access<std::string> text) {
    return {owner, name, member, StateVariable::Type::Text, saved, {}, {}, std::move(text)};
}

std::vector<StateVariable> makeTable() {
    std::vector<StateVariable> table;
// `(s.*group).member` reaches the field through its group's member pointer; `#member` turns the
// field into its code name.
#define KYRVO_ROW(kind, member, name, saved)                                          \
    table.push_back(variable(owner, name, #member, saved, Access<state_kinds::kind>([ \
                             ](GameState & s) -> auto& { return (s.*group).member; })));
// Each group gets its own block, so `owner` and `group` can be declared again for every group.
#define KYRVO_GROUP(type, groupMember, ownerForm, list) \
    {                                                   \
        constexpr std::string_view owner = ownerForm;   \
        constexpr auto group = &GameState::groupMember; \
        list(KYRVO_ROW)                                 \
    }
    KYRVO_STATE_GROUPS(KYRVO_GROUP)
#undef KYRVO_GROUP
#undef KYRVO_ROW
    return table;
}

}  // namespace

const std::vector<StateVariable>& stateVariables() {
    static const std::vector<StateVariable> table = makeTable();
    return table;
}

const StateVariable* findStateVariable(std::string_view owner, std::string_view name) {
    for (const auto& v : stateVariables()) {
        if (v.owner == owner && v.name == name) return &v;
    }
    return nullptr;
}

// The function is called on a scratch state, and its result's address is matched against each flag
// row's accessor on the same state.
const StateVariable* findStateVariable(bool& (*flagOf)(GameState&)) {
    GameState scratch;
    const bool* wanted = &flagOf(scratch);
    for (const auto& v : stateVariables()) {
        if (v.type == StateVariable::Type::Flag && &v.flag(scratch) == wanted) return &v;
    }
    return nullptr;
}

}  // namespace kyrvo

#include "core/game_state.h"

namespace kyrvo {

namespace {

#define KYRVO_FLAG(owner, group, var) \
    StateVariable { owner, #var, StateVariable::Type::Flag, [](GameState& s) -> bool& { return s.group.var; }, {}, {} }
#define KYRVO_NUMBER(owner, group, var) \
    StateVariable { owner, #var, StateVariable::Type::Number, {}, [](GameState& s) -> float& { return s.group.var; }, {} }

std::vector<StateVariable> makeTable() {
    return {
        StateVariable{"Form1", "Playvideo", StateVariable::Type::Text, {}, {},
                      [](GameState& s) -> std::string& { return s.menu.Playvideo; }},
        KYRVO_FLAG("Form1", menu, PlayVideo0),
        KYRVO_FLAG("Form1", menu, PlayVideo1),
        KYRVO_FLAG("Form1", menu, PlayVideo2),
        KYRVO_FLAG("Form1", menu, PlayVideo3),
        KYRVO_FLAG("Form1", menu, PlayVideo4),
        KYRVO_FLAG("Form1", menu, activeTL0),
        KYRVO_FLAG("Form1", menu, activeTL1),
        KYRVO_FLAG("Form1", menu, activeTL2),
        KYRVO_FLAG("Form1", menu, activeTL3),
        KYRVO_FLAG("Form1", menu, activeTL4),
        KYRVO_FLAG("Form1", menu, activeTL5),
        KYRVO_FLAG("Form1", menu, Tl19),
        KYRVO_FLAG("Form3", house, obj_leky),
        KYRVO_FLAG("Form3", house, obj_klic),
        KYRVO_FLAG("Form3", house, obj_skrinka),
        KYRVO_FLAG("Form3", house, obj_obvaz),
        KYRVO_FLAG("Form3", house, obj_penize),
        KYRVO_FLAG("Form3", house, ctrl_leky),
        KYRVO_FLAG("Form3", house, ctrl_obvaz),
        KYRVO_FLAG("Form3", house, I3Aktiv),
        KYRVO_FLAG("Form3", house, CopyText),
        KYRVO_FLAG("Form3", house, AktivVolano),
        KYRVO_NUMBER("Form4", inventory, penize),
        KYRVO_FLAG("Form4", inventory, ctrl_OtravKolac),
        KYRVO_FLAG("Form4", inventory, ctrl_FireCigo),
        KYRVO_NUMBER("Form4", inventory, Zivot),
        KYRVO_FLAG("Form5", map, vid_dul),
        KYRVO_FLAG("Form5", map, vid_policie),
        KYRVO_FLAG("Form5", map, vid_unknown),
        KYRVO_FLAG("Form5", map, vid_kan),
        KYRVO_FLAG("Form7", pub, obj_ciga),
        KYRVO_FLAG("Form7", pub, obj_tuzka),
        KYRVO_FLAG("Form7", pub, obj_pivo1),
        KYRVO_FLAG("Form7", pub, obj_pivo2),
        KYRVO_FLAG("Form7", pub, obj_pivo3),
        KYRVO_FLAG("Form7", pub, ctrl_ciga),
        KYRVO_FLAG("Form7", pub, ctrl_tuzka),
        KYRVO_NUMBER("Form7", pub, ctrl_pivo),
        KYRVO_FLAG("Form8", mine, UzdravHum),
        KYRVO_FLAG("Form8", mine, obj_papir),
        KYRVO_FLAG("Form8", mine, ctrl_papir),
        KYRVO_FLAG("Form8", mine, SpecPap),
        KYRVO_FLAG("Form10", police, obj_nuz),
        KYRVO_FLAG("Form10", police, ctrl_nuz),
        KYRVO_FLAG("Form10", police, ctrl_kolac),
        KYRVO_FLAG("Form10", police, AktivFizl),
        KYRVO_FLAG("Form10", police, FizlKec),
        KYRVO_FLAG("Form11", street, obj_sirky),
        KYRVO_FLAG("Form11", street, ctrl_sirky),
        KYRVO_FLAG("Form13", cellar, trubky),
        KYRVO_FLAG("Form14", guardStreet, MrtvejChlap),
    };
}

#undef KYRVO_FLAG
#undef KYRVO_NUMBER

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

}  // namespace kyrvo

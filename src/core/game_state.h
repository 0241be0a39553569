#pragma once
// The whole progress of a game: every state variable, grouped by the window that owns it. New
// game, save and load all work on this one struct.
//
// Each variable is written once, in the lists below: its kind, its name in the code, the name
// the game's saves and scripts know it by ("obj_klic" of "Form3"), and whether a save record
// holds it. The structs, the table of variables (stateVariables) and the save record's layout
// are all made from these lists, in this order, which is the order of the save record.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kyrvo {

// X(kind, member, game's name, saved)
#define KYRVO_MENU_VARIABLES(X)                                                    \
    X(Text, videoToPlay, "Playvideo", false) /* the video the player opens next */ \
    X(Flag, introReached, "PlayVideo0", true)                                      \
    X(Flag, mineArrivalReached, "PlayVideo1", true)                                \
    X(Flag, revelationReached, "PlayVideo2", true)                                 \
    X(Flag, outroReached, "PlayVideo3", true)                                      \
    X(Flag, creditsReached, "PlayVideo4", true)                                    \
    X(Flag, introFilePresent, "activeTL0", true)                                   \
    X(Flag, mineArrivalFilePresent, "activeTL1", true)                             \
    X(Flag, revelationFilePresent, "activeTL2", true)                              \
    X(Flag, outroFilePresent, "activeTL3", true)                                   \
    X(Flag, defeatFilePresent, "activeTL4", true)                                  \
    X(Flag, creditsFilePresent, "activeTL5", true)                                 \
    X(Flag, gameInProgress, "Tl19", true)

#define KYRVO_HOUSE_VARIABLES(X)                                                \
    X(Flag, medicineTaken, "obj_leky", true)                                    \
    X(Flag, keyTaken, "obj_klic", true)                                         \
    X(Flag, cabinetOpened, "obj_skrinka", true)                                 \
    X(Flag, bandageTaken, "obj_obvaz", true)                                    \
    X(Flag, walletTaken, "obj_penize", true)                                    \
    X(Flag, holdsMedicine, "ctrl_leky", true)                                   \
    X(Flag, holdsBandage, "ctrl_obvaz", true)                                   \
    X(Flag, houseLoaded, "I3Aktiv", false)     /* the house window is loaded */ \
    X(Flag, paperCopied, "CopyText", true)     /* into the notepad */           \
    X(Flag, numberCalled, "AktivVolano", true) /* the number from the notepad */

#define KYRVO_INVENTORY_VARIABLES(X)                    \
    X(Number, money, "penize", true)                    \
    X(Flag, holdsPoisonedCake, "ctrl_OtravKolac", true) \
    X(Flag, holdsLitCigarette, "ctrl_FireCigo", true)   \
    X(Number, life, "Zivot", true)

#define KYRVO_MAP_VARIABLES(X)                   \
    X(Flag, mineOnMap, "vid_dul", true)          \
    X(Flag, policeOnMap, "vid_policie", true)    \
    X(Flag, street259OnMap, "vid_unknown", true) \
    X(Flag, sewerOnMap, "vid_kan", true)

#define KYRVO_PUB_VARIABLES(X)                  \
    X(Flag, cigarettesBought, "obj_ciga", true) \
    X(Flag, pencilTaken, "obj_tuzka", true)     \
    X(Flag, beer1Bought, "obj_pivo1", true)     \
    X(Flag, beer2Bought, "obj_pivo2", true)     \
    X(Flag, beer3Bought, "obj_pivo3", true)     \
    X(Flag, holdsCigarettes, "ctrl_ciga", true) \
    X(Flag, holdsPencil, "ctrl_tuzka", true)    \
    X(Number, beersHeld, "ctrl_pivo", true)

#define KYRVO_MINE_VARIABLES(X)             \
    X(Flag, manTreated, "UzdravHum", true)  \
    X(Flag, paperTaken, "obj_papir", true)  \
    X(Flag, holdsPaper, "ctrl_papir", true) \
    X(Flag, paperOnGround, "SpecPap", true)

#define KYRVO_POLICE_VARIABLES(X)                            \
    X(Flag, knifeTaken, "obj_nuz", true)                     \
    X(Flag, holdsKnife, "ctrl_nuz", true)                    \
    X(Flag, holdsCake, "ctrl_kolac", true)                   \
    X(Flag, copTold, "AktivFizl", true) /* about the mine */ \
    X(Flag, copTalked, "FizlKec", true)

#define KYRVO_STREET_VARIABLES(X)            \
    X(Flag, matchesTaken, "obj_sirky", true) \
    X(Flag, holdsMatches, "ctrl_sirky", true)

#define KYRVO_CELLAR_VARIABLES(X) X(Flag, pipeCut, "trubky", true)

#define KYRVO_GUARD_STREET_VARIABLES(X) X(Flag, guardDead, "MrtvejChlap", true)

// G(struct, member of GameState, owner window, list)
#define KYRVO_STATE_GROUPS(G)                                        \
    G(MenuState, menu, "Form1", KYRVO_MENU_VARIABLES)                \
    G(HouseState, house, "Form3", KYRVO_HOUSE_VARIABLES)             \
    G(InventoryState, inventory, "Form4", KYRVO_INVENTORY_VARIABLES) \
    G(MapState, map, "Form5", KYRVO_MAP_VARIABLES)                   \
    G(PubState, pub, "Form7", KYRVO_PUB_VARIABLES)                   \
    G(MineState, mine, "Form8", KYRVO_MINE_VARIABLES)                \
    G(PoliceState, police, "Form10", KYRVO_POLICE_VARIABLES)         \
    G(StreetState, street, "Form11", KYRVO_STREET_VARIABLES)         \
    G(CellarState, cellar, "Form13", KYRVO_CELLAR_VARIABLES)         \
    G(GuardStreetState, guardStreet, "Form14", KYRVO_GUARD_STREET_VARIABLES)

// Flags are bool; money, life and the beers are whole values in single precision.
namespace state_kinds {
using Flag = bool;
using Number = float;
using Text = std::string;
}  // namespace state_kinds

#define KYRVO_DECLARE_VARIABLE(kind, member, name, saved) state_kinds::kind member{};
#define KYRVO_DECLARE_GROUP(type, member, owner, list)                             \
    struct type {                                                                  \
        list(KYRVO_DECLARE_VARIABLE) bool operator==(const type&) const = default; \
    };
KYRVO_STATE_GROUPS(KYRVO_DECLARE_GROUP)
#undef KYRVO_DECLARE_GROUP
#undef KYRVO_DECLARE_VARIABLE

// What the player holds in hand this moment: the items whose inventory buttons are pressed, in
// button order (Check1 to Check11). Not a variable of the game's saves, and so not in
// stateVariables(): a new inventory window starts with empty hands.
struct HandState {
    std::array<bool, 11> items{};
    bool operator==(const HandState&) const = default;
};

struct GameState {
#define KYRVO_DECLARE_GROUP(type, member, owner, list) type member;
    KYRVO_STATE_GROUPS(KYRVO_DECLARE_GROUP)
#undef KYRVO_DECLARE_GROUP
    HandState hand;
    bool operator==(const GameState&) const = default;
};

// Access to a variable by its owner window and the game's name for it ("Form3", "obj_klic"),
// for what names variables the way the game does: the save record, walkthrough scripts, the
// explorer, debugging.
struct StateVariable {
    enum class Type { Flag, Number, Text };
    std::string_view owner;
    std::string_view name;
    std::string_view member;  // its name in the code ("keyTaken")
    Type type;
    bool saved;  // the save record holds it
    std::function<bool&(GameState&)> flag;
    std::function<float&(GameState&)> number;
    std::function<std::string&(GameState&)> text;
};

// Every variable, in the order of the lists above.
const std::vector<StateVariable>& stateVariables();
const StateVariable* findStateVariable(std::string_view owner, std::string_view name);
// The variable a flag of the state is, found by where it lies in the struct; nullptr for the
// hand's items and anything else outside the table.
const StateVariable* findStateVariable(bool& (*flagOf)(GameState&));

}  // namespace kyrvo

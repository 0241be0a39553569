#pragma once
// The whole progress of a game: every state variable, grouped by the window that owns it and
// named as the game names it. New game, save and load all work on this one struct.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kyrvo {

struct MenuState {  // Form1
    std::string Playvideo;
    bool PlayVideo0 = false, PlayVideo1 = false, PlayVideo2 = false, PlayVideo3 = false,
         PlayVideo4 = false;
    bool activeTL0 = false, activeTL1 = false, activeTL2 = false, activeTL3 = false,
         activeTL4 = false, activeTL5 = false;
    bool Tl19 = false;
    bool operator==(const MenuState&) const = default;
};

struct HouseState {  // Form3
    bool obj_leky = false, obj_klic = false, obj_skrinka = false, obj_obvaz = false,
         obj_penize = false;
    bool ctrl_leky = false, ctrl_obvaz = false;
    bool I3Aktiv = false;
    bool CopyText = false;
    bool AktivVolano = false;
    bool operator==(const HouseState&) const = default;
};

struct InventoryState {  // Form4
    float penize = 0;
    bool ctrl_OtravKolac = false;
    bool ctrl_FireCigo = false;
    float Zivot = 0;
    bool operator==(const InventoryState&) const = default;
};

struct MapState {  // Form5
    bool vid_dul = false, vid_policie = false, vid_unknown = false, vid_kan = false;
    bool operator==(const MapState&) const = default;
};

struct PubState {  // Form7
    bool obj_ciga = false, obj_tuzka = false;
    bool obj_pivo1 = false, obj_pivo2 = false, obj_pivo3 = false;
    bool ctrl_ciga = false, ctrl_tuzka = false;
    float ctrl_pivo = 0;
    bool operator==(const PubState&) const = default;
};

struct MineState {  // Form8
    bool UzdravHum = false, obj_papir = false, ctrl_papir = false, SpecPap = false;
    bool operator==(const MineState&) const = default;
};

struct PoliceState {  // Form10
    bool obj_nuz = false, ctrl_nuz = false, ctrl_kolac = false, AktivFizl = false,
         FizlKec = false;
    bool operator==(const PoliceState&) const = default;
};

struct StreetState {  // Form11
    bool obj_sirky = false, ctrl_sirky = false;
    bool operator==(const StreetState&) const = default;
};

struct CellarState {  // Form13
    bool trubky = false;
    bool operator==(const CellarState&) const = default;
};

struct GuardStreetState {  // Form14
    bool MrtvejChlap = false;
    bool operator==(const GuardStreetState&) const = default;
};

// What the player holds in hand this moment: the items whose inventory buttons are pressed, in
// button order (Check1 to Check11). Not a variable of the game's saves, and so not in
// stateVariables(): a new inventory window starts with empty hands.
struct HandState {
    std::array<bool, 11> items{};
    bool operator==(const HandState&) const = default;
};

struct GameState {
    MenuState menu;
    HouseState house;
    InventoryState inventory;
    MapState map;
    PubState pub;
    MineState mine;
    PoliceState police;
    StreetState street;
    CellarState cellar;
    GuardStreetState guardStreet;
    HandState hand;
    bool operator==(const GameState&) const = default;
};

// Access to a variable by its owner form and name ("Form3", "obj_klic"), for tools that name
// variables the way the game does: walkthrough scripts and debugging.
struct StateVariable {
    enum class Type { Flag, Number, Text };
    std::string_view owner;
    std::string_view name;
    Type type;
    std::function<bool&(GameState&)> flag;
    std::function<float&(GameState&)> number;
    std::function<std::string&(GameState&)> text;
};

const std::vector<StateVariable>& stateVariables();
const StateVariable* findStateVariable(std::string_view owner, std::string_view name);

}  // namespace kyrvo

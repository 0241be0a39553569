#pragma once
// Every window of the game by its form name, the one way windows name each other: a room opens
// the next through the game (game.show(windows::kMap)) and never needs the next room's class.

#include <array>
#include <string_view>

namespace kyrvo::windows {

inline constexpr std::string_view kCredits = "Form0";
inline constexpr std::string_view kMenu = "Form1";
inline constexpr std::string_view kVideoPlayer = "Form2";
inline constexpr std::string_view kHouse = "Form3";
inline constexpr std::string_view kInventory = "Form4";
inline constexpr std::string_view kMap = "Form5";
inline constexpr std::string_view kPubFront = "Form6";
inline constexpr std::string_view kPubBar = "Form7";
inline constexpr std::string_view kMineEntrance = "Form8";
inline constexpr std::string_view kStoryCard = "Form9";
inline constexpr std::string_view kPoliceStation = "Form10";
inline constexpr std::string_view kStreet = "Form11";
inline constexpr std::string_view kHallway = "Form12";
inline constexpr std::string_view kCellar = "Form13";
inline constexpr std::string_view kGuardedStreet = "Form14";
inline constexpr std::string_view kAmbushFloor = "Form15";
inline constexpr std::string_view kFirstFloor = "Form16";
inline constexpr std::string_view kBossOffice = "Form17";
inline constexpr std::string_view kSewer = "Form18";
inline constexpr std::string_view kBossFight = "Form19";
inline constexpr std::string_view kGameOverCard = "Form20";
inline constexpr std::string_view kVictoryCard = "Form21";
inline constexpr std::string_view kSaveLoad = "Form22";
inline constexpr std::string_view kMakingOf = "Form23";

// Every window of a game in progress, in the order the end of a game closes them. The credits,
// the save window and the making-of belong to the menu and stay as they are.
inline constexpr std::array<std::string_view, 20> kGameWindows{
    kMenu,       kVideoPlayer, kHouse,        kInventory,     kMap,
    kPubFront,   kPubBar,      kMineEntrance, kStoryCard,     kPoliceStation,
    kStreet,     kHallway,     kCellar,       kGuardedStreet, kAmbushFloor,
    kFirstFloor, kBossOffice,  kSewer,        kBossFight,     kVictoryCard};

}  // namespace kyrvo::windows

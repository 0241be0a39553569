#pragma once
// The six story videos, numbered as the menu's video variables number them.

#include <string>

namespace kyrvo::videos {

inline constexpr int kIntro = 0;
inline constexpr int kMineArrival = 1;
inline constexpr int kRevelation = 2;
inline constexpr int kOutro = 3;
inline constexpr int kDefeat = 4;
inline constexpr int kCredits = 5;
inline constexpr int kCount = 6;

// "Files\32210_3.orxv": the path the game names a video by, relative to the program folder.
inline std::string file(int n) { return "Files\\32210_" + std::to_string(n) + ".orxv"; }

}  // namespace kyrvo::videos

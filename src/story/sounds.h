#pragma once
// Every sound file of the game, named once: the scenes play them by these names and the
// walkthrough runner lays them out for scripts that want the whole Files folder.

#include <array>
#include <string_view>

namespace kyrvo::sounds {

inline constexpr std::string_view kTelephoneRing = "call.mp3";
inline constexpr std::string_view kBarman = "h1.mp3";
inline constexpr std::string_view kBarmanRefuses = "h2.mp3";
inline constexpr std::string_view kDyingMan1 = "v1.mp3";
inline constexpr std::string_view kDyingMan2 = "v2.mp3";
inline constexpr std::string_view kCop1 = "f1.mp3";
inline constexpr std::string_view kCop2 = "f2.mp3";
inline constexpr std::string_view kCop3 = "f3.mp3";
inline constexpr std::string_view kCop4 = "f4.mp3";
inline constexpr std::string_view kCop5 = "f5.mp3";
inline constexpr std::string_view kShot = "shot.mp3";
inline constexpr std::string_view kGuard1 = "z1.mp3";
inline constexpr std::string_view kGuard2 = "z2.mp3";
inline constexpr std::string_view kGuard3 = "z3.mp3";
inline constexpr std::string_view kBoss = "b1.mp3";
inline constexpr std::string_view kLounge = "lounge.mid";

inline constexpr std::array<std::string_view, 16> kAll{
    kTelephoneRing, kBarman, kBarmanRefuses, kDyingMan1, kDyingMan2, kCop1, kCop2, kCop3,
    kCop4,          kCop5,  kShot,           kGuard1,    kGuard2,    kGuard3, kBoss, kLounge};

}  // namespace kyrvo::sounds

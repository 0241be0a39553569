#pragma once
// Every sound file of the game, named once: the scenes play them by these names and the
// walkthrough runner lays them out for scripts that want the whole Files folder. Each is music,
// speech or an effect, for the player's levels.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/sound_levels.h"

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

// Each file's kind, written once: the player sets a level for each kind.
struct File {
    std::string_view name;
    SoundKind kind;
};
inline constexpr std::array<File, 16> kFiles{{
    {kTelephoneRing, SoundKind::Effects},
    {kBarman, SoundKind::Speech},
    {kBarmanRefuses, SoundKind::Speech},
    {kDyingMan1, SoundKind::Speech},
    {kDyingMan2, SoundKind::Speech},
    {kCop1, SoundKind::Speech},
    {kCop2, SoundKind::Speech},
    {kCop3, SoundKind::Speech},
    {kCop4, SoundKind::Speech},
    {kCop5, SoundKind::Speech},
    {kShot, SoundKind::Effects},
    {kGuard1, SoundKind::Speech},
    {kGuard2, SoundKind::Speech},
    {kGuard3, SoundKind::Speech},
    {kBoss, SoundKind::Speech},
    {kLounge, SoundKind::Music},
}};

inline constexpr std::array<std::string_view, kFiles.size()> kAll = [] {
    std::array<std::string_view, kFiles.size()> all{};
    for (std::size_t i = 0; i < kFiles.size(); ++i) all[i] = kFiles[i].name;
    return all;
}();

// The kind of a file, named alone ("h1.mp3") or with its folders ("Files\\en\\h1.mp3"); a file
// the table does not know is an effect.
constexpr SoundKind kindOf(std::string_view file) {
    const std::size_t slash = file.find_last_of("\\/");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    for (const File& f : kFiles) {
        if (f.name == file) return f.kind;
    }
    return SoundKind::Effects;
}

}  // namespace kyrvo::sounds

#pragma once
// Every sound of the game, named once with its file: the scenes play them by these names, the
// platforms find their files here, and the walkthrough runner lays the files out for scripts
// that want the whole Files folder. Each is music, speech or an effect, for the player's levels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/media.h"

namespace kyrvo {

enum class Sound : std::uint8_t {
    TelephoneRing,
    Barman,
    BarmanRefuses,
    DyingMan1,
    DyingMan2,
    Cop1,
    Cop2,
    Cop3,
    Cop4,
    Cop5,
    Shot,
    Guard1,
    Guard2,
    Guard3,
    Boss,
    Lounge,
};

}  // namespace kyrvo

namespace kyrvo::sounds {

// Each sound's file in Files\ and its kind, written once, in the order of the names above.
struct File {
    Sound sound;
    std::string_view name;
    SoundKind kind;
};
inline constexpr std::array<File, 16> kFiles{{
    {Sound::TelephoneRing, "call.mp3", SoundKind::Effects},
    {Sound::Barman, "h1.mp3", SoundKind::Speech},
    {Sound::BarmanRefuses, "h2.mp3", SoundKind::Speech},
    {Sound::DyingMan1, "v1.mp3", SoundKind::Speech},
    {Sound::DyingMan2, "v2.mp3", SoundKind::Speech},
    {Sound::Cop1, "f1.mp3", SoundKind::Speech},
    {Sound::Cop2, "f2.mp3", SoundKind::Speech},
    {Sound::Cop3, "f3.mp3", SoundKind::Speech},
    {Sound::Cop4, "f4.mp3", SoundKind::Speech},
    {Sound::Cop5, "f5.mp3", SoundKind::Speech},
    {Sound::Shot, "shot.mp3", SoundKind::Effects},
    {Sound::Guard1, "z1.mp3", SoundKind::Speech},
    {Sound::Guard2, "z2.mp3", SoundKind::Speech},
    {Sound::Guard3, "z3.mp3", SoundKind::Speech},
    {Sound::Boss, "b1.mp3", SoundKind::Speech},
    {Sound::Lounge, "lounge.mid", SoundKind::Music},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            if (static_cast<std::size_t>(kFiles[i].sound) != i) return false;
        }
        return true;
    }(),
    "kFiles lists every sound in the order of its name");

constexpr const File& of(Sound sound) {
    return kFiles.at(static_cast<std::size_t>(sound));
}
// "h1.mp3": the file's name, as the recorded lines name it too.
constexpr std::string_view nameOf(Sound sound) {
    return of(sound).name;
}
constexpr SoundKind kindOf(Sound sound) {
    return of(sound).kind;
}

// "Files\h1.mp3", relative to the program folder: the file this edition plays. Another edition
// than the Czech speaks its recorded lines from Files\<language>\, and where its recording is
// missing, not at all; effects and music are the same in every edition.
std::string file(Sound sound);

}  // namespace kyrvo::sounds

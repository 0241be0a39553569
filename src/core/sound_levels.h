#pragma once
// How loud the player wants the game: a level for each kind of sound and a switch that silences
// them all. Kept by the platform (the desktop in its settings file), changed from the settings
// window and by M; never a part of the game's state or of a saved game.

#include <algorithm>
#include <string_view>

namespace kyrvo {

// Every sound file of the game is one of these (the story's table says which); a video's sound
// follows the speech level, for the story videos are people talking.
enum class SoundKind { Music, Speech, Effects };
inline constexpr SoundKind kVideoSound = SoundKind::Speech;

struct SoundLevels {
    static constexpr int kFull = 100;
    // Percent of the file's own loudness, 0 to kFull.
    int music = kFull;
    int speech = kFull;
    int effects = kFull;
    bool muted = false;

    int& of(SoundKind kind) {
        return kind == SoundKind::Music ? music : kind == SoundKind::Speech ? speech : effects;
    }
    int of(SoundKind kind) const { return const_cast<SoundLevels*>(this)->of(kind); }

    // The factor a sound's samples are multiplied by: 0 when muted, else its level as a
    // fraction, so that half the level is half the amplitude.
    double gain(SoundKind kind) const {
        if (muted) return 0.0;
        return std::clamp(of(kind), 0, kFull) / static_cast<double>(kFull);
    }

    bool operator==(const SoundLevels&) const = default;
};

}  // namespace kyrvo

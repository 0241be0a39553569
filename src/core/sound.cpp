/*
 * Passes play and stop to the platform only when it names a file for the sound and that file is in
 * the program folder.
 */
#include "core/sound.h"

#include "core/game.h"

namespace kyrvo {

bool SoundPlayer::there(Sound sound) {
    const std::string file = game_.platform().soundFile(sound);
    return !file.empty() && game_.programFileExists(file);
}

void SoundPlayer::play(Sound sound) {
    if (there(sound)) game_.platform().play(sound);
}

void SoundPlayer::stop(Sound sound) {
    if (there(sound)) game_.platform().stop(sound);
}

}  // namespace kyrvo

#pragma once
// The game's sounds as the scenes ask for them: speech, effects and music, each a Sound of the
// story's table. A sound whose file is not in the program folder is skipped silently, so the
// game plays on without it; the platform is asked only for files that are there.

#include "core/media.h"

namespace kyrvo {

class Game;

class SoundPlayer {
  public:
    explicit SoundPlayer(Game& game) : game_(game) {}
    // Starts the sound from the beginning, also while it plays, and returns at once.
    void play(Sound sound);
    // Silences that sound only.
    void stop(Sound sound);

  private:
    // Whether this edition's file of the sound is in the program folder.
    bool there(Sound sound);
    Game& game_;
};

}  // namespace kyrvo

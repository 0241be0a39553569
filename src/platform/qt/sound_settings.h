#pragma once
// The player's sound levels on the desktop: kept in the settings file beside the full-screen
// choice, and heard by every sound and video at once when they change.

#include <QObject>
#include <QString>

#include "core/sound_levels.h"

namespace kyrvo::qt {

// The levels the settings file keeps; full and not muted for what it does not say (or where
// there is no file), a level out of range brought back into it.
SoundLevels readSoundLevels(const QString& settingsFile);
// Writes the levels into the file, leaving its other settings as they are; an empty name keeps
// nothing.
void keepSoundLevels(const QString& settingsFile, const SoundLevels& levels);

// The levels heard now, one for the whole program, on the main thread: the players and the
// videos follow `changed`.
class SoundLevelsNow : public QObject {
    Q_OBJECT
  public:
    static SoundLevelsNow& instance();
    const SoundLevels& levels() const { return levels_; }
    void set(const SoundLevels& levels);

  signals:
    void changed();

  private:
    SoundLevels levels_;
};

}  // namespace kyrvo::qt

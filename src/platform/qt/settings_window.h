#pragma once
// F2: the player's settings in a small window over the game. Three sliders for the music, the
// speech and the effects, a switch that mutes every sound, and the choice of full screen. Each
// change is heard and kept at once; the window pauses nothing and changes nothing of the game.
// Esc or its button closes it.

#include <QDialog>
#include <functional>

#include "core/sound_levels.h"

class QCheckBox;
class QSlider;

namespace kyrvo::qt {

class SettingsWindow : public QDialog {
    Q_OBJECT
  public:
    struct Hooks {
        // The levels chosen: heard and kept by the platform.
        std::function<void(const SoundLevels&)> setLevels;
        // Full screen on or off; empty where the game has no stage to fill the screen with.
        std::function<void(bool)> setFullScreen;
    };

    SettingsWindow(const SoundLevels& levels, bool fullScreen, Hooks hooks, QWidget* parent);

    // Shows the levels as they are now (M may have muted the game while the window was up).
    void showLevels(const SoundLevels& levels);

    QSlider* slider(SoundKind kind) const;
    QCheckBox* muteSwitch() const { return mute_; }
    QCheckBox* fullScreenSwitch() const { return fullScreen_; }

  private:
    void levelsChanged();

    Hooks hooks_;
    QSlider* sliders_[3] = {};
    QCheckBox* mute_;
    QCheckBox* fullScreen_;
    bool showing_ = false;
};

}  // namespace kyrvo::qt

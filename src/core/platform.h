#pragma once
// The only door from the game to the outside world: windows, boxes, time, sound, video, browser.
// The desktop implements it on Qt; the tests implement it with a virtual clock and a script.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/control.h"
#include "core/media.h"
#include "core/sound_levels.h"
#include "core/store.h"

namespace kyrvo {

class Scene;
class VideoPlayback;

enum class Buttons { Ok, YesNo };
enum class Icon { None, Information, Exclamation, Critical };
enum class Answer { Ok, Yes, No };

struct MessageBox {
    std::string text;   // line breaks as "\r\n", as the game writes them
    std::string title;  // never empty: the game fills in its own title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer defaultButton = Answer::Ok;
};

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The view of one loaded scene. Created hidden when the scene loads, destroyed when it closes.
class Window {
  public:
    virtual ~Window() = default;
    // Makes the window visible and brings it to the front; modal windows block input to the
    // other windows until they close.
    virtual void show(bool modal) = 0;
    virtual void hide() = 0;
    // A property of a control changed (visible, enabled, text, value, position, picture,
    // tooltip, cursor, a timer's enabled state or interval).
    virtual void controlChanged(const Control& control) = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Builds the (hidden) view of a scene that is loading; its enabled timers start ticking.
    virtual std::unique_ptr<Window> createWindow(Scene& scene) = 0;
    // Returns when the scene has been closed or hidden; timers keep ticking meanwhile.
    virtual void runModal(Scene& scene) = 0;

    virtual Answer messageBox(const MessageBox& box) = 0;
    // Returns the typed text, or an empty text when the player cancels.
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;

    // Plays a sound from its beginning, also while it plays, and returns at once. The game
    // asks only for sounds whose file is there (SoundPlayer).
    virtual void play(Sound sound) = 0;
    // Silences that sound only.
    virtual void stop(Sound sound) = 0;
    // The playback of one video, its file opened; nullptr where nothing can play a video.
    virtual std::unique_ptr<VideoPlayback> createVideoPlayback(Video video) = 0;
    // The files of the sounds and videos, from the story's tables: handed over by the wiring
    // at start. Until then no sound and no video has a file.
    virtual void setMediaFiles(const MediaFiles& files) { mediaFiles_ = files; }
    virtual const MediaFiles& mediaFiles() const { return mediaFiles_; }
    // "Files\h1.mp3", this edition's file; empty until the table is there.
    std::string soundFile(Sound sound) const {
        return mediaFiles().soundFile ? mediaFiles().soundFile(sound) : std::string();
    }
    // Which level the player hears it at; effects until the table is there.
    SoundKind soundKind(Sound sound) const {
        return mediaFiles().soundKind ? mediaFiles().soundKind(sound) : SoundKind::Effects;
    }
    // "Files\32210_3.orxv", this edition's file; empty until the table is there.
    std::string videoFile(Video video) const {
        return mediaFiles().videoFile ? mediaFiles().videoFile(video) : std::string();
    }

    virtual void openUrl(const std::string& address) = 0;
    // Ends the program at once; no unload handler runs. Does not return.
    [[noreturn]] virtual void quit() = 0;

    virtual DateTime now() = 0;
    virtual std::string shortDate(const DateTime& when) = 0;  // the user's short date format
    virtual std::string decimalSeparator() = 0;               // the user's decimal separator
    // Where the game's own files are read from: Files/ with its sounds and videos.
    virtual std::filesystem::path programFolder() = 0;
    // Whether a file the game names ("Files\call.mp3") is there in the program folder, as a
    // file: a folder of that name is none.
    virtual bool programFileExists(std::string_view gamePath) = 0;
    // Where the game writes what outlives a run: the save slots and the videos file.
    virtual std::filesystem::path dataFolder() { return programFolder(); }

    // Spoken words in writing, for a player who cannot hear them (no sound device, no sound
    // file, the sound turned down): shown at the bottom of the scene's window for `ms`
    // milliseconds, replacing whatever words it showed before. No words take them down.
    virtual void subtitle(Scene& /*scene*/, const std::string& /*words*/, int /*ms*/) {}
    // A line of the game's own in the same band, never a box: what an event that is only a
    // picture means, the answer to an action that does nothing, a mistake and the way back.
    // Shown for `ms` milliseconds in place of whatever the band showed.
    virtual void line(Scene& /*scene*/, const std::string& /*words*/, int /*ms*/) {}
    // The scene's window waits for a click anywhere to go on, or no longer does. A player who
    // has not touched it for a while is told so (kClickPromptText).
    virtual void waitForClick(Scene& /*scene*/, bool /*waiting*/) {}
    // The game's own files that outlive a run (the save slots, the videos file, the rewind
    // point), in the data folder.
    virtual Store& store() = 0;

    // How loud the player wants each kind of sound. The desktop keeps the levels for the next
    // start and applies them at once, also to a sound already playing; this keeps them only.
    virtual void setSoundLevels(const SoundLevels& levels) { soundLevels_ = levels; }
    virtual const SoundLevels& soundLevels() const { return soundLevels_; }
    // F2: the player's settings (sound levels, mute, full screen) in a window over `scene`.
    // It changes nothing of the game; a platform without one does nothing.
    virtual void showSettings(Scene& /*scene*/) {}

  protected:
    SoundLevels soundLevels_;

  private:
    MediaFiles mediaFiles_;
};

// What a window that waits for a click says, once it has had no input for kClickPromptDelayMs.
inline constexpr std::string_view kClickPromptText = N_("Klikni pro pokračování");
inline constexpr int kClickPromptDelayMs = 4000;

}  // namespace kyrvo

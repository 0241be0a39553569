#pragma once
// The desktop platform: real windows on Qt Widgets, Czech message and input boxes, timers in
// the Qt event loop, sound and video through GStreamer and the desktop's browser.

#include <QEventLoop>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/platform.h"
#include "platform/files/folder_store.h"
#include "platform/qt/data_folder.h"
#include "platform/qt/desktop_window.h"
#include "platform/qt/media_player.h"
#include "platform/qt/stage.h"

namespace kyrvo::qt {

class SceneWidget;

class QtPlatform : public Platform {
  public:
    // Needs a QApplication. The program folder is where the game's Files/ lies: beside the
    // executable, or where an install put it.
    QtPlatform();
    ~QtPlatform() override;

    std::unique_ptr<Window> createWindow(Scene& scene) override;
    void runModal(Scene& scene) override;
    Answer messageBox(const MessageBox& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    void play(Sound sound) override;
    void stop(Sound sound) override;
    std::unique_ptr<VideoPlayback> createVideoPlayback(Video video) override;
    void openUrl(const std::string& address) override;
    [[noreturn]] void quit() override;
    DateTime now() override;
    std::string shortDate(const DateTime& when) override;
    std::string decimalSeparator() override;
    std::filesystem::path programFolder() override;
    bool programFileExists(std::string_view gamePath) override;
    // $XDG_DATA_HOME/kyrvo for an installed game; a copy that is not installed keeps its files
    // beside itself when it may write there.
    std::filesystem::path dataFolder() override;
    void subtitle(Scene& scene, const std::string& words, int ms) override;
    void line(Scene& scene, const std::string& words, int ms) override;
    void waitForClick(Scene& scene, bool waiting) override;
    // The data folder's files, replaced durably.
    Store& store() override { return store_; }
    // Heard at once by every sound and video, and kept in the settings file if there is one.
    void setSoundLevels(const SoundLevels& levels) override;
    void showSettings(Scene& scene) override;

    // The player's settings file (Stage::settingsFile()): the sound levels are read from it now
    // and kept in it from now on. Without it they last as long as the program.
    void keepSettingsIn(const QString& settingsFile);

    // The widget that shows a loaded scene, or nullptr.
    static SceneWidget* widgetOf(const Scene& scene);
    // A window was closed or hidden: modal waits whose scene is gone return.
    void windowGone();
    // A scene window came to the front; the latest one still there gets the keyboard back
    // whenever a box or a modal window in front of it closes.
    void windowShown(SceneWidget* widget);
    // The keyboard goes to the latest window shown that the player works in (a location rather
    // than the inventory beside it), unless it is there already or, with `keepInRing`, on
    // another window Tab goes round with it (the inventory's button a box was answered over).
    void activateLatest(bool keepInRing = true);
    // The windows Tab goes round, in order: a modal window in front alone; else the window
    // `current` when the player works in it (or else the latest one shown), then the windows
    // beside it, the inventory.
    std::vector<Scene*> ringWindows(const SceneWidget* current) const;
    MediaPlayer& sound() { return sound_; }
    // The game's windows go into the stage's screen from now on; without a stage each is a
    // window of the desktop.
    void useStage(Stage* stage) { stage_ = stage; }
    Stage* stage() const { return stage_; }
    // Without a stage: the windows of the desktop the scenes' widgets go into.
    SpareWindows& spareWindows() { return spareWindows_; }

  protected:
    // The window a box belongs over: the one the player works in.
    QWidget* dialogParent() const;

  private:
    struct ModalWait {
        Scene* scene;
        QEventLoop* loop;
    };
    // Asked for on every existence test; Qt would read the executable's link each time.
    ProgramPlace program_;
    DataFolder dataFolder_;
    files::FolderStore store_;
    MediaPlayer sound_;
    // The menu's clock asks for the date ten times a second; the text changes once a day.
    DateTime datedDay_;
    std::string datedText_;
    QPointer<Stage> stage_;
    SpareWindows spareWindows_;
    QString settingsFile_;
    QPointer<QWidget> settings_;  // the F2 window while it is up
    std::vector<ModalWait> modal_;
    std::vector<QPointer<SceneWidget>> shown_;  // oldest first
    SceneWidget* latestWindow() const;
};

}  // namespace kyrvo::qt

#pragma once
// The desktop platform: real windows on Qt Widgets, Czech message and input boxes, timers in
// the Qt event loop, sound through Qt Multimedia and the desktop's browser.

#include <QEventLoop>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/platform.h"
#include "platform/qt/media_player.h"

namespace kyrvo::qt {

class SceneWidget;

class QtPlatform : public Platform {
public:
    // Needs a QApplication. The program folder is the executable's folder.
    QtPlatform();
    ~QtPlatform() override;

    std::unique_ptr<Window> createWindow(Scene& scene) override;
    void runModal(Scene& scene) override;
    Answer messageBox(const MessageBox& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    int media(const std::string& command) override;
    std::unique_ptr<VideoGraph> createVideoGraph() override;
    void openUrl(const std::string& address) override;
    [[noreturn]] void quit() override;
    DateTime now() override;
    std::string shortDate(const DateTime& when) override;
    std::string decimalSeparator() override;
    std::filesystem::path programFolder() override;

    // The widget that shows a loaded scene, or nullptr.
    static SceneWidget* widgetOf(const Scene& scene);
    // A window was closed or hidden: modal waits whose scene is gone return.
    void windowGone();
    // A scene window came to the front; the latest one still there gets the keyboard back
    // whenever a box or a modal window in front of it closes.
    void windowShown(SceneWidget* widget);
    MediaPlayer& sound() { return sound_; }

protected:
    // The window a box belongs over: the one the player works in.
    QWidget* dialogParent() const;

private:
    struct ModalWait {
        Scene* scene;
        QEventLoop* loop;
    };
    MediaPlayer sound_;
    std::filesystem::path programFolder_;
    std::vector<ModalWait> modal_;
    std::vector<QPointer<SceneWidget>> shown_;  // oldest first
    void activateLatest();
};

}  // namespace kyrvo::qt

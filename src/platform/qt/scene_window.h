#pragma once
// The view of one loaded scene: a widget in the stage's screen or in a window of the desktop,
// which paints the background, pictures, labels and lines itself (ScenePainter), hosts real
// buttons and text fields (control_widgets.h), runs the scene's timers and forwards the player's
// clicks to the scene. Core decides what lies under the mouse; this only asks.

#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/scene.h"
#include "platform/qt/click_tracker.h"
#include "platform/qt/frame_pacer.h"
#include "platform/qt/game_text.h"
#include "platform/qt/scene_painter.h"

namespace kyrvo::qt {

class QtPlatform;
class DesktopWindow;

class SceneWidget : public QWidget {
    Q_OBJECT
  public:
    SceneWidget(Scene& scene, QtPlatform& platform);
    ~SceneWidget() override;

    // The scene, or nullptr once the scene has closed this window.
    Scene* scene() const { return scene_; }
    QtPlatform& platform() const { return platform_; }
    void showScene(bool modal);
    // Hides the scene's window: in the separate windows, its window of the desktop.
    void hideScene();
    void controlChanged(const Control& control);
    // The scene has closed: stop every timer, forward nothing more and let go of the pictures;
    // in the separate windows, leave its window to the scene shown next. The widget itself goes
    // later, because we may be inside one of its own handlers, or under a story video's wait
    // that keeps deletions back until the video has ended.
    void detach();

    // Paints everything that changed since the last frame now, instead of at the next frame.
    void flushFrame();
    // The pixel rectangle of a control, as drawn.
    static QRect pixelRect(const Rect& twips);

  protected:
    bool event(QEvent* event) override;
    // Tab on one of its buttons goes round the ring, as it does on the window itself.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // In the separate windows: the widget fills `window` from now on.
    void moveInto(DesktopWindow* window);
    std::size_t indexOf(const Control& control) const;
    void buildChild(const Control& control);
    void syncChild(const Control& control);
    void syncTimer(const Control& control);
    void markDirty(const QRegion& region);
    void afterThisPass();
    void refreshHover();
    void updateHover(const QPoint& pos);
    void childClicked(std::size_t index);
    ClickTracker::Target targetAt(QPoint pos) const;

    Scene* scene_;
    QtPlatform& platform_;
    QPointer<DesktopWindow> desktopWindow_;    // in the separate windows, once shown
    std::vector<QPointer<QWidget>> children_;  // per control; null for painted controls
    std::vector<QTimer*> timers_;              // per control; null for all but timers
    // How each painted control was last drawn: where, with which text and picture.
    struct Look {
        QRect rect;  // empty while hidden
        std::string text;
        std::string picture;
        bool operator==(const Look&) const = default;
    };
    std::vector<Look> painted_;
    std::vector<std::string> childPicture_;  // the picture an item button shows now
    ScenePainter painter_;
    QRegion dirty_;
    bool hoverDirty_ = false;
    // Where the mouse rests over the scene itself (not over a button), as its last move said;
    // asking the display server instead would cost a round trip on every timer tick.
    std::optional<QPoint> mouse_;
    FramePacer pacer_;
    QTimer frame_;  // wakes the window for a frame the pacer booked
    QElapsedTimer clock_;
    bool passQueued_ = false;
    CursorKind hoverCursor_ = CursorKind::Normal;

    ClickTracker clicks_;
};

// The core's handle on a SceneWidget. Destroyed by Scene::close(), possibly from inside one of
// the widget's own handlers, so it only hides the widget and lets Qt delete it later.
class QtWindow : public Window {
  public:
    QtWindow(Scene& scene, QtPlatform& platform);
    ~QtWindow() override;
    void show(bool modal) override;
    void hide() override;
    void controlChanged(const Control& control) override;
    SceneWidget* widget() const { return widget_; }

  private:
    QtPlatform& platform_;
    QPointer<SceneWidget> widget_;
};

}  // namespace kyrvo::qt

#pragma once
// In the separate windows each scene's widget fills a window of the desktop. A scene that
// closes leaves its window on screen for the rest of the event loop's turn, and the scene shown
// next in its place (a location after a location, mostly) takes it over: the desktop window
// stays and only its picture changes, as in the stage, instead of one window going and another
// being created and mapped. A window nobody took goes at the end of the turn.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/design.h"

namespace kyrvo::qt {

class DesktopWindow : public QWidget {
    Q_OBJECT
  public:
    explicit DesktopWindow(WindowKind kind);
    WindowKind kind() const { return kind_; }
    // The scene's widget it shows, or nullptr while it is hidden or left empty.
    QWidget* shown() const;

  protected:
    // The way out is always the game's own, as for the scene windows themselves.
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowKind kind_;
};

class SpareWindows {
  public:
    SpareWindows() = default;
    // The windows still spare go at once.
    ~SpareWindows();
    SpareWindows(const SpareWindows&) = delete;
    SpareWindows& operator=(const SpareWindows&) = delete;

    // A window for a scene of `kind` about to be shown: one a closed scene left, if one of its
    // kind and modality is still on screen, else a new one.
    DesktopWindow* take(WindowKind kind, Qt::WindowModality modality);
    // The scene in `window` has closed; its widget, `closed`, stays in it with its last
    // picture until it is deleted.
    void leave(DesktopWindow* window, QWidget* closed);

  private:
    struct Spare {
        QPointer<DesktopWindow> window;
        QPointer<QWidget> closed;
    };
    void letGo(DesktopWindow* window);

    std::vector<Spare> spare_;
    // What the pending let-gos run in: they go with it.
    QObject context_;
};

}  // namespace kyrvo::qt

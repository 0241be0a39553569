#pragma once
// Zooms a window while the game runs. Qt reads its overall scale factor only when the
// application starts; this changes the factor of the window's screen on top of it instead, and
// has the window and everything in it laid out and painted afresh at the new size: pictures are
// drawn again from their vectors and text in its fonts, never stretched. The window keeps its
// size on the desktop; what changes is how many of the game's pixels fit into it.
//
// A widget that draws into its own native window at its device pixels (a video) learns of the
// new scale by the QEvent::ScreenChangeInternal every widget of the window is sent, after its
// native window has been moved and sized to match.

#include <QPointer>
#include <QWidget>

namespace kyrvo::qt {

class ScreenZoom {
  public:
    explicit ScreenZoom(QWidget& window);
    // Puts back the screen's factor as it was.
    ~ScreenZoom();
    ScreenZoom(const ScreenZoom&) = delete;
    ScreenZoom& operator=(const ScreenZoom&) = delete;

    // Every logical pixel of the window's screen takes `zoom` times as many device pixels as
    // it did before the first call. False while the window is not shown: nothing changes.
    bool set(qreal zoom);
    qreal zoom() const { return zoom_; }
    // The window's size in logical pixels, before Qt rounds it to whole ones.
    QSizeF exactSize() const;

  private:
    void relayOut();

    QPointer<QWidget> window_;
    QPointer<QScreen> screen_;
    qreal base_ = 0;  // the screen's own factor before the first zoom
    qreal zoom_ = 1;
};

}  // namespace kyrvo::qt

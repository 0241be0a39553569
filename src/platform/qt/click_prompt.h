#pragma once
// "Klikni pro pokračování": the discreet note of a window that waits for a click anywhere, shown
// once the player has left it alone for a while, and taken down by the next press or key. It
// takes no clicks itself: the click it asks for lands on the window beneath, so it stands where
// no control of the scene would catch that click instead (the video player's count of seconds
// shows a box when clicked).

#include <QTimer>
#include <QWidget>
#include <vector>

namespace kyrvo::qt {

class SceneWidget;

class ClickPrompt : public QWidget {
    Q_OBJECT
  public:
    // The scene's window starts or stops waiting for a click; the note comes after `delayMs`
    // without input.
    static void set(SceneWidget& window, bool waiting, int delayMs);
    // The note of a window that waits, or nullptr.
    static ClickPrompt* find(const QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ClickPrompt(SceneWidget& window, int delayMs);
    void restart();
    // What the note must not stand on: the clickable controls and what covers the window.
    std::vector<QRect> inTheWay() const;
    // At the bottom in the middle, or as near it as nothing in the way lies.
    QRect place() const;
    void appear();

    SceneWidget& window_;
    QTimer idle_;
};

}  // namespace kyrvo::qt

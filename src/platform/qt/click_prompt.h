#pragma once
// "Klikni pro pokračování": the discreet note of a window that waits for a click anywhere, shown
// once the player has left it alone for a while, and taken down by the next press or key. It
// takes no clicks itself: the click it asks for lands on the window beneath.

#include <QTimer>
#include <QWidget>

namespace kyrvo::qt {

class ClickPrompt : public QWidget {
    Q_OBJECT
public:
    // The window starts or stops waiting for a click; the note comes after `delayMs` without
    // input.
    static void set(QWidget& window, bool waiting, int delayMs);
    // The note of a window that waits, or nullptr.
    static ClickPrompt* find(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ClickPrompt(QWidget& window, int delayMs);
    void restart();
    void appear();

    QTimer idle_;
};

}  // namespace kyrvo::qt

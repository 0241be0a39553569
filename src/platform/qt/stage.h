#pragma once
// The stage: one top-level window that stands for the 1024 x 768 screen the game was made for.
// Every game window lives inside its screen, placed where it would stand on that screen, over a
// quiet dark backdrop. A modal window takes the input of the whole stage: a veil under it eats
// every click meant for the windows behind. F11 switches between a window and full screen; the
// choice is kept for the next start.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace kyrvo::qt {

class Stage : public QWidget {
    Q_OBJECT
public:
    // The size of the screen the game's windows were placed on, in the game's pixels.
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    // `settingsFile` keeps the player's choice of window or full screen; empty keeps nothing.
    explicit Stage(QString settingsFile = {});

    // Where the game's windows live.
    QWidget* screen() const { return screen_; }
    // The screen's place in the stage: in its middle, the rest backdrop.
    QRect screenRect() const;

    // Where the player's choice of window or full screen is kept: $XDG_CONFIG_HOME/kyrvo.
    static QString settingsFile();
    // Whether the player left the game in full screen last time.
    static bool fullScreenChosen(const QString& settingsFile);

    void showAs(bool fullScreen);
    // F11: the other of window and full screen, kept for the next start.
    void toggleFullScreen();

    // A window was shown, hidden or closed: the veil goes under the modal window in front, or
    // away when there is none.
    void restack();
    // The modal window in front, or nullptr.
    QWidget* modalWindow() const;

    // Marks a window of the screen modal or not; restack() then follows.
    static void setModal(QWidget& window, bool modal);

signals:
    // The player closed the stage from its title bar: the game is to end.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeScreen();
    void remember(bool fullScreen);

    QString settingsFile_;
    QWidget* screen_;
    QWidget* veil_;
};

}  // namespace kyrvo::qt

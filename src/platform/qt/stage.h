#pragma once
// The stage: one top-level window that stands for the 1024 x 768 screen the game was made for.
// Every game window lives inside its screen, placed where it would stand on that screen, over a
// quiet dark backdrop. A modal window takes the input of the whole stage: a veil under it eats
// every click meant for the windows behind. F11 switches between a window and full screen; the
// choice is kept for the next start. However large the stage is made, in full screen or by the
// player, its screen is zoomed to the largest scale that fits it and stays in the middle.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace kyrvo::qt {

class ScreenZoom;

class Stage : public QWidget {
    Q_OBJECT
  public:
    // The size of the screen the game's windows were placed on, in the game's pixels.
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    // The smallest and largest scale the stage zooms to.
    static constexpr double kMinScale = 0.5;
    static constexpr double kMaxScale = 4;
    // How long the stage's size must hold before the screen is zoomed to fit it.
    static constexpr int kFitDelayMs = 150;

    // `settingsFile` keeps the player's choice of window or full screen; empty keeps nothing.
    // `startScale` is the scale the application started at: a 1024 x 768 stage fits it.
    explicit Stage(QString settingsFile = {}, double startScale = 1.0);
    ~Stage() override;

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

    // The scale the game is shown at now, in the terms of --scale.
    double scale() const { return scale_; }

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
    // The largest scale at which the screen fits the stage, in steps of a sixteenth so the
    // screen stays whole pixels, from the smallest scale to kMaxScale.
    double fittingScale() const;
    void fitScale();
    void zoomTo(double scale);

    QString settingsFile_;
    QWidget* screen_;
    QWidget* veil_;
    double startScale_;
    double scale_;
    // The scale, size and place of the window before it went full screen; no place when it
    // started in full screen.
    double normalScale_;
    QRect normalGeometry_;
    double smallest_ = kMinScale;
    // A stage being dragged larger zooms once it comes to rest, not at every step.
    QTimer fit_;
    std::unique_ptr<ScreenZoom> zoom_;
};

}  // namespace kyrvo::qt

#pragma once
// The picture of a playing video inside the player window, at its top left. On X11 it is a
// native window of its own that GStreamer's video sink draws into: Qt paints nothing there and
// only tells the sink when the window was uncovered. Elsewhere frames come already converted
// and scaled, and are painted as they are.

#include <QImage>
#include <QWidget>
#include <functional>

namespace kyrvo::qt {

class VideoPicture : public QWidget {
    Q_OBJECT
  public:
    explicit VideoPicture(QWidget* parent = nullptr);
    // Hands the area over to a video sink: from now on the widget is a native window and Qt
    // does not paint it; `exposed` runs whenever it needs drawing again.
    void drawnBySink(std::function<void()> exposed);
    // Back to painting the frames it is given.
    void paintedByQt();
    bool isDrawnBySink() const { return static_cast<bool>(exposed_); }
    // The latest frame, at the picture's size in device pixels.
    void setImage(const QImage& image);
    // Lets go of the frame at once.
    void clear();
    // The last frame given (for tests).
    const QImage& image() const { return image_; }

    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    std::function<void()> exposed_;
};

}  // namespace kyrvo::qt

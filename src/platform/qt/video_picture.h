#pragma once
// The picture of a playing video inside the player window: the latest frame, converted only
// when it is painted, so a frame that is never shown costs nothing.

#include <QImage>
#include <QVideoFrame>
#include <QWidget>

namespace kyrvo::qt {

class VideoPicture : public QWidget {
    Q_OBJECT
public:
    explicit VideoPicture(QWidget* parent = nullptr);
    void setFrame(const QVideoFrame& frame);
    // Lets go of the frame and its picture at once.
    void clear();
    // The last frame as painted (for tests).
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoFrame frame_;
    QImage image_;
    bool fresh_ = false;
};

}  // namespace kyrvo::qt

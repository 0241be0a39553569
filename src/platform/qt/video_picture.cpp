#include "platform/qt/video_picture.h"

#include <QPainter>

#include "platform/qt/video_frame_image.h"

namespace kyrvo::qt {

VideoPicture::VideoPicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is the video's: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void VideoPicture::setFrame(const QVideoFrame& frame) {
    frame_ = frame;
    fresh_ = true;
    update();
}

void VideoPicture::clear() {
    frame_ = QVideoFrame();
    image_ = QImage();
    fresh_ = false;
}

void VideoPicture::paintEvent(QPaintEvent*) {
    if (fresh_) {
        image_ = frameImage(frame_, std::move(image_));
        fresh_ = false;
    }
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::black);
    } else if (image_.size() == size()) {
        p.drawImage(QPoint(0, 0), image_);
    } else {
        p.drawImage(rect(), image_);
    }
}

}  // namespace kyrvo::qt

#include "platform/qt/video_picture.h"

#include <QPainter>

namespace kyrvo::qt {

VideoPicture::VideoPicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is the video's: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void VideoPicture::drawnBySink(std::function<void()> exposed) {
    exposed_ = std::move(exposed);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NativeWindow);
}

void VideoPicture::paintedByQt() {
    exposed_ = nullptr;
    setAttribute(Qt::WA_PaintOnScreen, false);
    update();
}

QPaintEngine* VideoPicture::paintEngine() const {
    return exposed_ ? nullptr : QWidget::paintEngine();
}

void VideoPicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

void VideoPicture::clear() {
    image_ = QImage();
}

void VideoPicture::paintEvent(QPaintEvent*) {
    if (exposed_) {
        exposed_();
        return;
    }
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::black);
    } else {
        // Already at the size it is shown at: the image carries the screen's pixel ratio.
        p.drawImage(QPoint(0, 0), image_);
    }
}

}  // namespace kyrvo::qt

#include "platform/qt/screen_zoom.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace kyrvo::qt {

ScreenZoom::ScreenZoom(QWidget& window) : window_(&window) {}

ScreenZoom::~ScreenZoom() {
    if (screen_ && base_ > 0 && zoom_ != 1) {
        QHighDpiScaling::setScreenFactor(screen_, base_);
        relayOut();
    }
}

bool ScreenZoom::set(qreal zoom) {
    QWindow* window = window_ ? window_->windowHandle() : nullptr;
    if (!window || !window->handle() || !window->screen()) return false;
    if (!screen_ || screen_ != window->screen()) {
        // The factor Qt gives the screen itself (the desktop's scaling, QT_SCREEN_SCALE_FACTORS)
        // apart from the one of the whole application.
        if (screen_ && base_ > 0) QHighDpiScaling::setScreenFactor(screen_, base_);
        screen_ = window->screen();
        base_ = QHighDpiScaling::factor(screen_.data()) /
                QHighDpiScaling::factor(static_cast<const QPlatformScreen*>(nullptr));
    }
    zoom_ = zoom;
    QHighDpiScaling::setScreenFactor(screen_, base_ * zoom_);
    relayOut();
    return true;
}

QSizeF ScreenZoom::exactSize() const {
    const QWindow* window = window_ ? window_->windowHandle() : nullptr;
    if (!window || !window->handle()) return window_ ? QSizeF(window_->size()) : QSizeF();
    return QSizeF(window->handle()->geometry().size()) / QHighDpiScaling::factor(window);
}

void ScreenZoom::relayOut() {
    QWindow* window = window_ ? window_->windowHandle() : nullptr;
    if (!window || !window->handle()) return;
    // The native window keeps its size; told so again, Qt works out the window's new size in
    // logical pixels, resizes it and paints it at the new ratio.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window, window->handle()->geometry());
    // Native windows inside it keep their logical place and size, hence new device pixels.
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        QWindow* own = w->internalWinId() ? w->windowHandle() : nullptr;
        QWidget* host = w->nativeParentWidget();
        if (!own || !host || w->isWindow()) continue;
        own->setGeometry(QRect(w->parentWidget()->mapTo(host, w->pos()), w->size()));
    }
    // What Qt tells every widget when its window goes to a screen of another scale.
    QEvent changed(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(window_, &changed);
    for (QWidget* w : window_->findChildren<QWidget*>()) QCoreApplication::sendEvent(w, &changed);
    window_->update();
}

}  // namespace kyrvo::qt

#include "platform/qt/desktop_window.h"

#include <QCloseEvent>
#include <QTimer>
#include <algorithm>

namespace kyrvo::qt {

DesktopWindow::DesktopWindow(WindowKind kind) : QWidget(nullptr), kind_(kind) {
    if (kind == WindowKind::Tool) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    // The scene's widget covers it all.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The inventory sits beside the location the player works in: both show their tooltips.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

QWidget* DesktopWindow::shown() const {
    if (!isVisible()) return nullptr;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) return w;
    }
    return nullptr;
}

void DesktopWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

SpareWindows::~SpareWindows() {
    for (const Spare& spare : spare_) delete spare.window.data();
}

DesktopWindow* SpareWindows::take(WindowKind kind, Qt::WindowModality modality) {
    std::erase_if(spare_, [](const Spare& s) { return !s.window; });
    const auto fits = [&](const Spare& s) {
        return s.window->kind() == kind && s.window->windowModality() == modality &&
               s.window->isVisible();
    };
    // The latest one left: it is the one in front.
    const auto it = std::find_if(spare_.rbegin(), spare_.rend(), fits);
    if (it == spare_.rend()) return new DesktopWindow(kind);
    DesktopWindow* window = it->window;
    spare_.erase(std::next(it).base());
    return window;
}

void SpareWindows::leave(DesktopWindow* window, QWidget* closed) {
    spare_.push_back({window, closed});
    // Timers run in a modal wait too (a story video's): the window leaves the screen even then.
    QTimer::singleShot(0, &context_, [this, left = QPointer<DesktopWindow>(window)] {
        if (left) letGo(left);
    });
}

void SpareWindows::letGo(DesktopWindow* window) {
    const auto it = std::find_if(spare_.begin(), spare_.end(),
                                 [&](const Spare& s) { return s.window == window; });
    if (it == spare_.end()) return;  // taken by the scene shown next
    const QPointer<QWidget> closed = it->closed;
    spare_.erase(it);
    window->hide();
    // Not before the closed scene's widget, which one of its own handlers may still be using
    // further down the stack (deleting it is left to Qt for that reason).
    if (closed) {
        QObject::connect(closed, &QObject::destroyed, window, &QObject::deleteLater);
    } else {
        window->deleteLater();
    }
}

}  // namespace kyrvo::qt

#include "platform/qt/hotspot_overlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/hotspot_guide.h"
#include "core/scene.h"
#include "core/translate.h"
#include "platform/qt/pictures.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

constexpr int kIconSize = 24;

const char* cursorPicture(CursorKind kind) {
    switch (kind) {
        case CursorKind::Look:
            return "cursors/look";
        case CursorKind::Take:
            return "cursors/take";
        case CursorKind::Talk:
            return "cursors/talk";
        case CursorKind::Call:
            return "cursors/call";
        case CursorKind::Go:
            return "cursors/go";
        case CursorKind::Normal:
            break;
    }
    return "";
}

QFont smallBold() {
    return gameFont({.pointSize = 8.25, .bold = true});
}

// Keeps a box inside the window, so a hotspot at the edge still shows its whole name.
QRect within(QRect box, QSize window) {
    box.moveLeft(std::clamp(box.left(), 1, std::max(1, window.width() - box.width() - 1)));
    box.moveTop(std::clamp(box.top(), 1, std::max(1, window.height() - box.height() - 1)));
    return box;
}

// Light on dark and dark on light alike: a dark line under a light one.
void outline(QPainter& p, const QRect& r, bool focused) {
    // Square and sharp, on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect edge = r.adjusted(0, 0, -1, -1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 200), focused ? 5 : 3));
    p.drawRect(edge);
    p.setPen(QPen(focused ? QColor(255, 220, 0) : QColor(255, 255, 255), focused ? 3 : 1));
    p.drawRect(edge);
}

void badge(QPainter& p, const QRect& box, const QString& text, QColor fill, QColor ink) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(box), 4, 4);
    p.fillPath(path, fill);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
}

void paintHotspots(QPainter& p, const Scene& scene, QSize window) {
    const auto hotspots = outlinedHotspots(scene);
    if (hotspots.empty()) return;
    const std::string& focus = scene.guide().focus;
    for (const Hotspot& h : hotspots) {
        outline(p, SceneWidget::pixelRect(h.control->rect), h.control->name() == focus);
    }
    const qreal dpr = p.device()->devicePixelRatioF();
    p.setFont(smallBold());
    const QFontMetrics metrics(p.font());
    for (const Hotspot& h : hotspots) {
        // The pointer's picture just left of the hotspot, on a disc that sets it off any
        // background: in the middle it would hide the very thing (or the name) it marks.
        const QRect r = SceneWidget::pixelRect(h.control->rect);
        const QRect icon = within(
            QRect(r.left() - kIconSize - 5, r.center().y() - kIconSize / 2, kIconSize, kIconSize),
            window);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawEllipse(icon.adjusted(-3, -3, 3, 3));
        const QPixmap pix = picture(cursorPicture(h.control->cursor), icon.size(), dpr);
        if (!pix.isNull()) p.drawPixmap(icon.topLeft(), pix);
    }
    for (const Hotspot& h : hotspots) {
        if (h.control->tooltip.empty()) continue;
        const QRect r = SceneWidget::pixelRect(h.control->rect);
        const QString name = QString::fromStdString(h.control->tooltip);
        const QRect text(0, 0, metrics.horizontalAdvance(name) + 8, metrics.height() + 2);
        // Below the hotspot, or above it where the window ends first.
        const bool roomBelow = r.bottom() + 4 + text.height() < window.height();
        const int top = roomBelow ? r.bottom() + 4 : r.top() - 4 - text.height();
        badge(p, within(text.translated(r.center().x() - text.width() / 2, top), window), name,
              QColor(0, 0, 0, 190), QColor(255, 255, 255));
    }
}

// A place new on the map: a small yellow "nové" just after its name.
void paintNewMarks(QPainter& p, const Scene& scene, QSize window) {
    const auto marks = scene.newMarks();
    if (marks.empty()) return;
    const QFont mark = smallBold();
    const QFontMetrics markMetrics(mark);
    const QString word = QString::fromStdString(kyrvo::tr(N_("nové")));
    for (const std::string& name : marks) {
        const Control* c = scene.find(name);
        if (!c) continue;
        const QRect r = SceneWidget::pixelRect(c->rect);
        const int textWidth = QFontMetrics(gameFont(c->design->font))
                                  .horizontalAdvance(QString::fromStdString(c->text));
        const QRect box(0, 0, markMetrics.horizontalAdvance(word) + 10, markMetrics.height() + 2);
        const QRect placed = within(box.translated(r.left() + std::min(textWidth, r.width()) + 6,
                                                   r.center().y() - box.height() / 2 + 1),
                                    window);
        // A soft glow first, so the mark catches the eye on the dark skyline.
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath glow;
        glow.addRoundedRect(QRectF(placed.adjusted(-3, -3, 3, 3)), 7, 7);
        p.fillPath(glow, QColor(255, 220, 0, 90));
        p.setFont(mark);
        badge(p, placed, word, QColor(255, 214, 0), QColor(40, 30, 0));
    }
}

}  // namespace

void paintHotspotOverlay(QPainter& painter, const Scene& scene, QSize windowSize) {
    painter.save();
    paintNewMarks(painter, scene, windowSize);
    paintHotspots(painter, scene, windowSize);
    painter.restore();
}

}  // namespace kyrvo::qt

#include "platform/qt/hotspot_overlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/badge_layout.h"
#include "core/hotspot_guide.h"
#include "core/scene.h"
#include "core/translate.h"
#include "platform/qt/pictures.h"
#include "platform/qt/scene_window.h"

namespace kyrvo::qt {

namespace {

constexpr int kIconSize = 24;
constexpr int kDiscRim = 3;  // the disc under an icon, beyond the icon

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

Box boxOf(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}
QRect rectOf(const Box& b) {
    return {b.left, b.top, b.width, b.height};
}

// Where the pointer's picture goes: on the point a click lands on, the point Tab moves the
// pointer to, so that it stands on the thing itself and never on a neighbour it overlaps. A word
// would be hidden under it: the picture of a place on the map takes it, and a word with nothing
// drawn for it has it just before it.
QRect iconBox(const Hotspot& h, QSize window) {
    const Control& c = *h.control;
    QPoint centre(h.x, h.y);
    if (c.kind() == ControlKind::Label) {
        const QRect word = SceneWidget::pixelRect(c.rect);
        centre = c.design->alsoAt.width > 0
                     ? SceneWidget::pixelRect(c.design->alsoAt).center()
                     : QPoint(word.left() - kDiscRim - 2 - kIconSize / 2, word.center().y());
    }
    return within(
        QRect(centre.x() - kIconSize / 2, centre.y() - kIconSize / 2, kIconSize, kIconSize),
        window);
}

}  // namespace

QFont hotspotNameFont() {
    return smallBold();
}

OverlayLayout layOutHotspots(const Scene& scene, QSize window, std::vector<QRect> taken) {
    OverlayLayout out;
    const QFontMetrics metrics(hotspotNameFont());
    const auto hotspots = outlinedHotspots(scene);
    std::vector<Box> markers;
    for (const QRect& r : taken) markers.push_back(boxOf(r));
    for (const Hotspot& h : hotspots) {
        const QRect icon = iconBox(h, window);
        out.icons.push_back({h.control, icon});
        markers.push_back(boxOf(icon.adjusted(-kDiscRim, -kDiscRim, kDiscRim, kDiscRim)));
    }
    // The words that are names already stay readable too.
    for (const Hotspot& h : hotspots) {
        if (namesItself(*h.control))
            markers.push_back(boxOf(SceneWidget::pixelRect(h.control->rect)));
    }
    // Each name beside its icon, where it covers no other name or icon.
    std::vector<BadgeWish> wishes;
    std::vector<QString> names;
    for (std::size_t i = 0; i < hotspots.size(); ++i) {
        const Control& c = *hotspots[i].control;
        if (namesItself(c)) continue;
        const QString name = QString::fromStdString(hotspotName(c));
        if (name.isEmpty()) continue;
        wishes.push_back(
            {markers[taken.size() + i], metrics.horizontalAdvance(name) + 8, metrics.height() + 2});
        names.push_back(name);
    }
    const auto placed = placeBadges(wishes, markers, window.width(), window.height());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        out.names.push_back({names[i], rectOf(placed[i])});
    }
    return out;
}

namespace {

void paintHotspots(QPainter& p, const Scene& scene, QSize window, std::vector<QRect> marks) {
    const auto hotspots = outlinedHotspots(scene);
    if (hotspots.empty()) return;
    const std::string& focus = scene.guide().focus;
    for (const Hotspot& h : hotspots) {
        const bool focused = h.control->name() == focus;
        outline(p, SceneWidget::pixelRect(h.control->rect), focused);
        const Rect& also = h.control->design->alsoAt;
        if (also.width > 0) outline(p, SceneWidget::pixelRect(also), focused);
    }
    const qreal dpr = p.device()->devicePixelRatioF();
    p.setFont(hotspotNameFont());
    const OverlayLayout layout = layOutHotspots(scene, window, std::move(marks));
    for (const auto& [control, icon] : layout.icons) {
        // On a disc that sets it off any background.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawEllipse(icon.adjusted(-kDiscRim, -kDiscRim, kDiscRim, kDiscRim));
        const QPixmap pix = picture(cursorPicture(control->cursor), icon.size(), dpr);
        if (!pix.isNull()) p.drawPixmap(icon.topLeft(), pix);
    }
    for (const auto& [name, box] : layout.names) {
        badge(p, box, name, QColor(0, 0, 0, 190), QColor(255, 255, 255));
    }
}

// A place new on the map: a small yellow "nové" just after its name. Returns where the marks
// stand, so that no hotspot's name covers one.
std::vector<QRect> paintNewMarks(QPainter& p, const Scene& scene, QSize window) {
    std::vector<QRect> drawn;
    const auto marks = scene.newMarks();
    if (marks.empty()) return drawn;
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
        drawn.push_back(placed.adjusted(-3, -3, 3, 3));
    }
    return drawn;
}

}  // namespace

void paintHotspotOverlay(QPainter& painter, const Scene& scene, QSize windowSize) {
    painter.save();
    paintHotspots(painter, scene, windowSize, paintNewMarks(painter, scene, windowSize));
    painter.restore();
}

}  // namespace kyrvo::qt

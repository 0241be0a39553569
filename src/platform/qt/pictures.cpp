#include "platform/qt/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>

#include "core/translate.h"

namespace kyrvo::qt {

namespace {

// Each open window keeps the pictures it shows; the cache only saves rendering a picture again
// when a window reopens, so it holds a few backgrounds, not every picture of the game.
constexpr int kCacheKilobytes = 8 * 1024;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

QString picturePath(const std::string& id) {
    return ":/pictures/" + qs(id) + ".svg";
}

bool hasPicture(const std::string& id) {
    static QHash<QString, bool> known;
    if (id.empty()) return false;
    const QString path = picturePath(id);
    auto it = known.find(path);
    if (it == known.end()) it = known.insert(path, QFile::exists(path));
    return it.value();
}

// A picture with words in it may come in the edition's language too: "<id>.<language>".
std::string inLanguage(const std::string& id) {
    if (isCzech()) return id;
    const std::string variant = id + "." + language();
    return hasPicture(variant) ? variant : id;
}

namespace {

QPixmap rendered(const std::string& czechId, QSize size, qreal devicePixelRatio,
                 const QColor& under) {
    if (size.isEmpty() || !hasPicture(czechId)) return {};
    const std::string id = inLanguage(czechId);
    static const bool sized = (QPixmapCache::setCacheLimit(kCacheKilobytes), true);
    (void)sized;
    // Rendered at the screen's own density, so pictures stay crisp on HiDPI screens.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize device = (QSizeF(size) * dpr).toSize();
    QString key =
        QStringLiteral("kyrvo:%1@%2x%3").arg(qs(id)).arg(device.width()).arg(device.height());
    if (under.alpha() != 0) key += QStringLiteral("/on") + under.name(QColor::HexArgb);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;

    QSvgRenderer renderer(picturePath(id));
    if (!renderer.isValid()) return {};
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    pixmap = QPixmap(device);
    pixmap.fill(under);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), device));
    painter.end();
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

QPixmap picture(const std::string& czechId, QSize size, qreal devicePixelRatio) {
    return rendered(czechId, size, devicePixelRatio, Qt::transparent);
}

QPixmap pictureOn(const QColor& under, const std::string& id, QSize size,
                  qreal devicePixelRatio) {
    return rendered(id, size, devicePixelRatio, under);
}

void letKeptPicturesGo() {
    QPixmapCache::clear();
}

QPoint cursorHotSpot(CursorKind kind) {
    // From assets/pictures/cursors/LIST.txt: the point of each picture that does the pointing.
    switch (kind) {
        case CursorKind::Look:
            return {16, 16};
        case CursorKind::Take:
            return {14, 2};
        case CursorKind::Talk:
            return {16, 16};
        case CursorKind::Call:
            return {16, 16};
        case CursorKind::Go:
            return {16, 1};
        case CursorKind::Normal:
            break;
    }
    return {0, 0};
}

QCursor cursorFor(CursorKind kind) {
    const char* name = nullptr;
    switch (kind) {
        case CursorKind::Look:
            name = "cursors/look";
            break;
        case CursorKind::Take:
            name = "cursors/take";
            break;
        case CursorKind::Talk:
            name = "cursors/talk";
            break;
        case CursorKind::Call:
            name = "cursors/call";
            break;
        case CursorKind::Go:
            name = "cursors/go";
            break;
        case CursorKind::Normal:
            break;
    }
    if (!name) return QCursor(Qt::ArrowCursor);
    // One for each scale the game is shown at: the stage zooms while the game runs.
    static QHash<QPair<int, qreal>, QCursor> made;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPair<int, qreal> key(static_cast<int>(kind), ratio);
    auto it = made.find(key);
    if (it == made.end()) {
        const QPixmap pixmap = picture(name, QSize(32, 32), ratio);
        // Without its picture a hotspot still shows that it is one.
        const QCursor cursor =
            pixmap.isNull() ? QCursor(Qt::PointingHandCursor)
                            : QCursor(pixmap, cursorHotSpot(kind).x(), cursorHotSpot(kind).y());
        it = made.insert(key, cursor);
    }
    return it.value();
}

}  // namespace kyrvo::qt

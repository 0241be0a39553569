/*
 * Maps a control's twip rectangle to the pixels the window draws, rounding each edge on its own;
 * paintedRect widens a line's box by its width and gives nothing for hidden or unpainted controls.
 */
#include "platform/qt/scene_geometry.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace kyrvo::qt {

int toPixels(int twips) {
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

QRect pixelRect(const Rect& r) {
    const int x0 = toPixels(r.left), y0 = toPixels(r.top);
    const int x1 = toPixels(r.left + r.width), y1 = toPixels(r.top + r.height);
    // QRect's corner points are inclusive, so the right and bottom edges step back one pixel and a
    // neighbour starting at x1 touches without overlapping.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

QRect paintedRect(const Control& c) {
    if (!c.visible) return {};
    switch (c.kind()) {
        case ControlKind::Line: {
            const int w = std::max(1, c.design->lineWidth);
            const QPoint a(toPixels(c.rect.left), toPixels(c.rect.top));
            const QPoint b(toPixels(c.rect.left + c.rect.width),
                           toPixels(c.rect.top + c.rect.height));
            // Normalized because a line may run up or left; padding by the width covers the whole
            // stroke.
            return QRect(a, b).normalized().adjusted(-w, -w, w, w);
        }
        case ControlKind::Picture:
        case ControlKind::Label:
            return pixelRect(c.rect);
        default:
            return {};
    }
}

}  // namespace kyrvo::qt

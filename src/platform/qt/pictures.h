#pragma once
// The game's pictures: SVG resources compiled into the executable, rendered once per size.

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>

#include "core/design.h"

namespace kyrvo::qt {

// The resource path of a picture id: "form3/Image1" -> ":/pictures/form3/Image1.svg".
QString picturePath(const std::string& id);

// Whether the executable carries the picture. Asked often, so the answer is remembered.
bool hasPicture(const std::string& id);

// The picture rendered to exactly this size (stretched), or a null pixmap when it is missing.
QPixmap picture(const std::string& id, QSize size, qreal devicePixelRatio = 1.0);

// The same picture laid on `under` once and for all: an opaque pixmap, which a window copies
// onto the screen instead of blending it pixel by pixel over its own colour.
QPixmap pictureOn(const QColor& under, const std::string& id, QSize size,
                  qreal devicePixelRatio = 1.0);

// Lets go of the rendered pictures kept for windows that may open again (video_memory.h); those
// an open window shows stay with it.
void letKeptPicturesGo();

// The pointer of a hotspot kind; the normal arrow for CursorKind::Normal.
QCursor cursorFor(CursorKind kind);

// The hot spot of each custom cursor picture, in its own 32x32 pixels.
QPoint cursorHotSpot(CursorKind kind);

}  // namespace kyrvo::qt

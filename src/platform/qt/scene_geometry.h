#pragma once
// Where a scene's controls lie on screen. Designs are kept in twips; the window draws in pixels.

#include <QRect>

#include "core/scene.h"

namespace kyrvo::qt {

int toPixels(int twips);

// The pixel rectangle of a control. Edges are rounded, not sizes, so neighbours that touch in
// twips touch on screen too.
QRect pixelRect(const Rect& twips);

// What a control the window paints itself covers now, its line's width included; empty while
// it is hidden and for every control the window does not paint.
QRect paintedRect(const Control& control);

}  // namespace kyrvo::qt

#pragma once
// The controls a scene window hosts as real widgets: buttons (QPushButton), item buttons
// (checkable QToolButton with the item's picture) and text fields (QLineEdit). Every other
// control the window paints itself.

#include <QColor>
#include <QWidget>
#include <functional>
#include <string>

#include "core/scene.h"

namespace kyrvo::qt {

bool isWidgetKind(ControlKind kind);

// The ring drawn round a control that has the keyboard.
inline const QColor kFocusRingColour{0x1e, 0x90, 0xff};
void drawFocusRing(QWidget& widget);

// The widget of a control, a child of `parent`, not yet in line with the control; nullptr for a
// control the window paints. A button calls `clicked`; a text field hands each edit to `edited`.
QWidget* makeControlWidget(const Control& control, QWidget& parent, std::function<void()> clicked,
                           std::function<void(const std::string&)> edited);

// Brings the widget in line with its control: place, state, text, tooltip, picture.
// `shownPicture` is the picture (and count) an item button shows now, so it is rendered only
// when it changes.
void syncControlWidget(QWidget& widget, const Control& control, std::string& shownPicture,
                       qreal devicePixelRatio);

}  // namespace kyrvo::qt

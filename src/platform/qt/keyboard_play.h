#pragma once
// The game's keys in a scene window: which key of the desktop is which key of the game
// (core/keys.h), and what the window does after one: the pointer goes to the hotspot Tab
// moved to, with its tooltip, as if the mouse had gone there.

#include <QPoint>

class QKeyEvent;

namespace kyrvo::qt {

class SceneWidget;

// True when the game took the key; otherwise it keeps its usual meaning for the window (Tab
// through the buttons, Space on the focused button).
bool handleGameKey(SceneWidget& widget, QKeyEvent& event);

// The mouse moved over the window: Tab goes on from the hotspot under it, Return clicks that.
void followPointer(SceneWidget& widget, QPoint pos);

}  // namespace kyrvo::qt

#pragma once
// The game's keys in a scene window: which key of the desktop is which key of the game
// (core/keys.h), and what the window does after one. Tab and Shift+Tab go round the ring of the
// windows the player works in (core/focus_ring.h); the pointer goes to the hotspot Tab moved to,
// with its tooltip, as if the mouse had gone there.

#include <QPoint>

class QKeyEvent;

namespace kyrvo::qt {

class SceneWidget;

// True when the game took the key; otherwise it keeps its usual meaning for the window (Space
// on the focused button).
bool handleGameKey(SceneWidget& widget, QKeyEvent& event);

// Tab (step 1) or Shift+Tab (step -1) from the window or one of its buttons: the keyboard goes
// to the next stop of the ring through the windows the player works in (core/focus_ring.h), a
// button or a hotspot, in this window or the next; to a hotspot the pointer goes along. False
// when no window of the ring has anything to go to.
bool moveRing(SceneWidget& from, int step);

// The mouse moved over the window: Tab goes on from the hotspot under it, Return clicks that.
void followPointer(SceneWidget& widget, QPoint pos);

}  // namespace kyrvo::qt

#pragma once
// The keyboard's ring through the windows the player works in: the location (or a modal window
// in front of everything) and the inventory beside it. Tab and Shift+Tab go from one stop to
// the next, round the end of one window into the next and round the last window to the first.
// A stop is a hotspot a click can reach (hotspot_guide.h) or a control the desktop hosts as a
// widget: a button, an item button, a text field, while visible and enabled. In each window the
// stops stand in reading order, buttons and hotspots together.
//
// Which windows make the ring, and in which order, the desktop decides: it knows which window
// is in front. The keys of one window alone (core/keys.h) stay as they are.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kyrvo {

class Scene;
struct Control;

struct RingStop {
    Scene* scene = nullptr;
    std::string control;  // empty: the window itself, before its first stop
    bool hotspot = false;
    bool operator==(const RingStop&) const = default;
};

// Whether the desktop hosts the control as a widget that takes the keyboard itself.
bool isKeyboardWidget(const Control& control);

// Every stop of the ring, window by window in the order given.
std::vector<RingStop> ringStops(std::span<Scene* const> windows);

// The stop after (step 1) or before (step -1) `from`, round the end. From a window's own place
// (no control) the next stop is that window's first. From a control that can no longer be
// reached the ring goes on from where it stood; from a window outside the ring, at its start.
// Nothing when no window of the ring has a stop.
std::optional<RingStop> stepRing(std::span<Scene* const> windows, const RingStop& from, int step);

// Puts every window's hotspot guide in line with the stop: the hotspot focused in its window,
// no hotspot focused anywhere else, so that Return clicks only what the ring stands on.
void focusStop(std::span<Scene* const> windows, const RingStop& stop);

// Presses the stop as the mouse would: a click on a hotspot where the pointer lands or on the
// button. False when it can no longer be reached.
bool pressStop(const RingStop& stop);

}  // namespace kyrvo

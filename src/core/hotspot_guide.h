#pragma once
// The keyboard's way through a window's hotspots. A player who cannot tell what is clickable
// holds Space to see every hotspot outlined, Tab and Shift+Tab move the pointer from one to the
// next, Return clicks the one under it. What counts is decided here, by the same rule as a
// mouse click (Scene::controlAt), so that the outline never promises what a click would not do.

#include <optional>
#include <string>
#include <vector>

namespace kyrvo {

class Scene;
struct Control;

// Where the guide stands in one window; forgotten whenever the window is built again.
struct HotspotGuide {
    bool shown = false;  // Space is held
    std::string focus;   // the control Tab moved to, or empty
};

// A hotspot a click can reach now, and a point (pixels of the window) where a click lands on it:
// the middle of the hotspot when nothing covers it there, else the middle of its largest
// uncovered part.
struct Hotspot {
    const Control* control = nullptr;
    int x = 0;
    int y = 0;
};

// Every hotspot a click can reach now: visible, enabled, clickable, showing a pointer of its
// own, inside the window and not wholly covered by a control above it. In reading order (top
// edge, then left edge), which is the order Tab visits them: the pointer then travels the
// picture the way the eye does, not in the stacking order the artist left the controls in.
std::vector<Hotspot> reachableHotspots(const Scene& scene);

// What the window outlines: the reachable hotspots while Space is held, else nothing.
std::vector<Hotspot> outlinedHotspots(const Scene& scene);

// The hotspot Tab moved to, while a click can still reach it.
std::optional<Hotspot> focusedHotspot(const Scene& scene);

void showHotspots(Scene& scene, bool shown);

// Moves the focus to the next (step 1) or previous (step -1) reachable hotspot, round the end.
// From a hotspot that can no longer be reached it goes on from where that one stood. False
// when the window has no hotspot to go to.
bool moveFocus(Scene& scene, int step);

// The player moved the mouse to a point (pixels): the hotspot under it becomes the focus, so
// that Tab goes on from there and Return clicks what the pointer shows; over no hotspot there
// is no focus. False when the focus stayed as it was.
bool focusAt(Scene& scene, int x, int y);

// What the overlay calls a hotspot: its tooltip; for one without, the short name its window's
// table gives it; for a label without either, the words it shows. In the player's language;
// empty only for a hotspot nobody named.
std::string hotspotName(const Control& c);
// Whether a hotspot is a label that shows its own name, so that the overlay need not write it
// again.
bool namesItself(const Control& c);

// Clicks the focused hotspot the way the mouse would; false when there is none to click.
bool clickFocus(Scene& scene);

}  // namespace kyrvo

/*
 * Builds the keyboard ring from the given windows, steps through it and presses or focuses its
 * stops. ringStops gathers each loaded window's reachable hotspots and its visible, enabled
 * widgets, then sorts them by a Place tuple: window index, top, left, design index. stepRing
 * rebuilds the ring on every call and finds where `from` stands by that same ordering, so a stop
 * that has vanished still has a place. focusStop and pressStop reach hotspots through each scene's
 * hotspot guide.
 */
#include "core/focus_ring.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "core/hotspot_guide.h"
#include "core/scene.h"

namespace kyrvo {

namespace {

// Where a stop stands in the ring: its window, then reading order in the window.
using Place = std::tuple<long, int, int, long>;

// Gives -1 for a scene not in the span.
long windowIndex(std::span<Scene* const> windows, const Scene* scene) {
    const auto it = std::find(windows.begin(), windows.end(), scene);
    return it == windows.end() ? -1 : it - windows.begin();
}

Place placeOf(std::span<Scene* const> windows, const Scene& scene, const Control& c) {
    // The last field is the control's index in the design order, which breaks ties between
    // controls at the same top and left; `c` must lie in scene.controls().
    return {windowIndex(windows, &scene), c.rect.top, c.rect.left, &c - scene.controls().data()};
}

// The window's own place: before every stop of it.
Place startOf(long window) {
    constexpr int least = std::numeric_limits<int>::min();
    return {window, least, least, -1};
}

bool takesKeyboard(const Control& c) {
    return isKeyboardWidget(c) && c.visible && c.enabled;
}

}  // namespace

bool isKeyboardWidget(const Control& c) {
    return c.kind() == ControlKind::Button || c.kind() == ControlKind::ItemButton ||
           c.kind() == ControlKind::TextField;
}

std::vector<RingStop> ringStops(std::span<Scene* const> windows) {
    std::vector<RingStop> stops;
    for (Scene* scene : windows) {
        if (!scene || !scene->isLoaded()) continue;
        std::vector<std::pair<Place, RingStop>> inWindow;
        for (const Hotspot& h : reachableHotspots(*scene)) {
            // Widgets are left out here and join in the loop below only while visible and enabled,
            // so none stands twice.
            if (isKeyboardWidget(*h.control)) continue;
            inWindow.push_back(
                {placeOf(windows, *scene, *h.control), RingStop{scene, h.control->name(), true}});
        }
        for (const Control& c : scene->controls()) {
            if (!takesKeyboard(c)) continue;
            inWindow.push_back({placeOf(windows, *scene, c), RingStop{scene, c.name(), false}});
        }
        // Tuples compare field by field: a stop at top 10, left 50 comes before one at top 20,
        // left 0.
        std::sort(inWindow.begin(), inWindow.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [place, stop] : inWindow) stops.push_back(std::move(stop));
    }
    return stops;
}

std::optional<RingStop> stepRing(std::span<Scene* const> windows, const RingStop& from, int step) {
    const std::vector<RingStop> stops = ringStops(windows);
    if (stops.empty()) return std::nullopt;
    const long count = static_cast<long>(stops.size());
    const long window = windowIndex(windows, from.scene);
    // From a window outside the ring, stepping forward gives the first stop and stepping back the
    // last.
    long next = step > 0 ? 0 : count - 1;
    if (window >= 0) {
        // A control name no longer found falls back to the window's own place.
        const Control* was = from.control.empty() ? nullptr : from.scene->find(from.control);
        const Place place = was ? placeOf(windows, *from.scene, *was) : startOf(window);
        // The first stop at or after the place; the one there is left behind when stood on.
        const auto placeOfStop = [&](const RingStop& s) {
            return placeOf(windows, *s.scene, *s.scene->find(s.control));
        };
        const auto after = std::find_if(stops.begin(), stops.end(),
                                        [&](const RingStop& s) { return placeOfStop(s) >= place; });
        const long at = after - stops.begin();
        const bool onIt =
            after != stops.end() && after->scene == from.scene && after->control == from.control;
        // With 5 stops and `from` on index 4, step 1 gives 5, wrapped to 0; from index 0, step -1
        // gives -1, wrapped to 4.
        next = step > 0 ? (onIt ? at + 1 : at) : at - 1;
        // C++ `%` keeps the sign of a negative operand, so the count is added before the second
        // modulo.
        next = (next % count + count) % count;
    }
    return stops[static_cast<std::size_t>(next)];
}

void focusStop(std::span<Scene* const> windows, const RingStop& stop) {
    for (Scene* scene : windows) {
        if (!scene || !scene->isLoaded()) continue;
        // Every other loaded window loses its hotspot focus.
        scene->guide().focus = scene == stop.scene && stop.hotspot ? stop.control : std::string();
    }
}

bool pressStop(const RingStop& stop) {
    if (!stop.scene || !stop.scene->isLoaded()) return false;
    if (stop.hotspot) {
        stop.scene->guide().focus = stop.control;
        return clickFocus(*stop.scene);
    }
    const Control* c = stop.scene->find(stop.control);
    if (!c || !takesKeyboard(*c)) return false;
    const std::string name = c->name();  // the handler may rebuild the controls
    stop.scene->click(name);
    return true;
}

}  // namespace kyrvo

/*
 * Decides which controls of a loaded scene a keyboard player can reach, and where a click on each
 * one lands, and keeps the Tab focus in the scene's guide. reach clips a hotspot to the window and
 * cuts away every clickable control that comes earlier in the list, because controlAt tests
 * controls in list order and those win a click. It then picks a point in what is left.
 * reachableHotspots sorts the hotspots that remain by readingKey. The focus is stored as a control
 * name, so each query rebuilds the list and looks the name up again, and clickFocus asks controlAt
 * once more before it clicks.
 */
#include "core/hotspot_guide.h"

#include <algorithm>
#include <tuple>

#include "core/scene.h"
#include "core/translate.h"

namespace kyrvo {

namespace {

// Width and height clamp at zero, so rectangles that do not meet give an empty result rather than
// a negative one.
Rect intersect(const Rect& a, const Rect& b) {
    const int l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    const int r = std::min(a.left + a.width, b.left + b.width);
    const int btm = std::min(a.top + a.height, b.top + b.height);
    return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

bool isEmpty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

// The parts of `a` outside `b`: at most a band above, one below, one left and one right.
void subtract(const Rect& a, const Rect& b, std::vector<Rect>& out) {
    const Rect cut = intersect(a, b);
    if (isEmpty(cut)) {
        out.push_back(a);
        return;
    }
    const int right = a.left + a.width, bottom = a.top + a.height;
    const int cutRight = cut.left + cut.width, cutBottom = cut.top + cut.height;
    // The top and bottom bands take the full width of `a`, while the side bands take only the rows
    // of the cut, so no two parts overlap and later subtractions never count an area twice.
    const Rect parts[] = {
        {a.left, a.top, a.width, cut.top - a.top},
        {a.left, cutBottom, a.width, bottom - cutBottom},
        {a.left, cut.top, cut.left - a.left, cut.height},
        {cutRight, cut.top, right - cutRight, cut.height},
    };
    for (const Rect& p : parts) {
        if (!isEmpty(p)) out.push_back(p);
    }
}

// The pixels whose twips fall inside [from, from + length): a click at pixel x lands at twip
// 15 x, so a sliver narrower than a pixel may hold none.
struct Span {
    int first, end;
    int size() const { return std::max(0, end - first); }
};
int pixelCeil(int twips) {
    // Rounds up for either sign, because integer division truncates toward zero, which for a
    // negative value is already the ceiling; with kTwipsPerPixel at 15, 20 gives 2 and -20 gives
    // -1.
    return twips >= 0 ? (twips + kTwipsPerPixel - 1) / kTwipsPerPixel : -(-twips / kTwipsPerPixel);
}
Span pixels(int from, int length) {
    // From twip 20 with length 40, at 15 twips a pixel, first is 2 and end is 4, so pixels 2 and 3
    // (twips 30 and 45) lie inside [20, 60).
    return {pixelCeil(from), pixelCeil(from + length)};
}

bool isHotspot(const Control& c) {
    // Unlike coversClicks, this rejects a control that shows the normal pointer, although such a
    // control still takes clicks and so still hides what lies under it.
    return c.visible && c.enabled && c.isClickable() && c.cursor != CursorKind::Normal;
}

bool coversClicks(const Control& c) {
    return c.visible && c.enabled && c.isClickable();
}

// Where a click lands on `c`, or nothing when every pixel of it belongs to something above.
std::optional<Hotspot> reach(const Scene& scene, std::size_t index) {
    const auto& controls = scene.controls();
    const Control& c = controls[index];
    const SceneDesign& d = scene.design();
    std::vector<Rect> open{intersect(c.rect, Rect{0, 0, px(d.width), px(d.height)})};
    if (isEmpty(open.front())) return std::nullopt;
    // Only controls before this one can take its clicks, since controlAt returns the first match
    // in list order; the loop stops early once nothing is left open.
    for (std::size_t above = 0; above < index && !open.empty(); ++above) {
        if (!coversClicks(controls[above])) continue;
        // controlAt catches clicks on both the rectangle and the alsoAt area of a cover, so both
        // are cut away.
        for (const Rect& cover : {controls[above].rect, controls[above].design->alsoAt}) {
            std::vector<Rect> rest;
            for (const Rect& r : open) subtract(r, cover, rest);
            open = std::move(rest);
        }
    }
    auto landsOn = [&](int x, int y) {
        return std::any_of(open.begin(), open.end(),
                           [&](const Rect& r) { return r.contains(px(x), px(y)); });
    };
    const Span xs = pixels(c.rect.left, c.rect.width), ys = pixels(c.rect.top, c.rect.height);
    // This is the middle pixel of each span: pixels 2 to 5 (first 2, end 6) give (2 + 6 - 1) / 2 =
    // 3.
    const int midX = (xs.first + xs.end - 1) / 2, midY = (ys.first + ys.end - 1) / 2;
    if (landsOn(midX, midY)) return Hotspot{&c, midX, midY};
    std::optional<Hotspot> best;
    int bestArea = 0;
    for (const Rect& r : open) {
        const Span px = pixels(r.left, r.width), py = pixels(r.top, r.height);
        const int area = px.size() * py.size();
        // A part must be strictly larger to win, so among equal parts the first keeps the point. A
        // part too thin to hold a whole pixel has area 0 and is never chosen, so a control left
        // with only such slivers has no hotspot.
        if (area <= bestArea) continue;
        bestArea = area;
        best = Hotspot{&c, (px.first + px.end - 1) / 2, (py.first + py.end - 1) / 2};
    }
    return best;
}

auto readingKey(const Scene& scene, const Control& c) {
    // The index in the control list breaks ties between controls at the same corner, so the order
    // is total and the sort gives the same result every time.
    return std::tuple(c.rect.top, c.rect.left, &c - scene.controls().data());
}

}  // namespace

std::vector<Hotspot> reachableHotspots(const Scene& scene) {
    std::vector<Hotspot> out;
    for (std::size_t i = 0; i < scene.controls().size(); ++i) {
        if (!isHotspot(scene.controls()[i])) continue;
        if (auto h = reach(scene, i)) out.push_back(*h);
    }
    std::sort(out.begin(), out.end(), [&](const Hotspot& a, const Hotspot& b) {
        return readingKey(scene, *a.control) < readingKey(scene, *b.control);
    });
    return out;
}

std::vector<Hotspot> outlinedHotspots(const Scene& scene) {
    if (!scene.isLoaded() || !scene.guide().shown) return {};
    return reachableHotspots(scene);
}

std::optional<Hotspot> focusedHotspot(const Scene& scene) {
    const std::string& focus = scene.guide().focus;
    if (focus.empty()) return std::nullopt;
    for (const Hotspot& h : reachableHotspots(scene)) {
        if (h.control->name() == focus) return h;
    }
    return std::nullopt;
}

void showHotspots(Scene& scene, bool shown) {
    if (scene.isLoaded()) scene.guide().shown = shown;
}

bool moveFocus(Scene& scene, int step) {
    if (!scene.isLoaded()) return false;
    const auto hotspots = reachableHotspots(scene);
    if (hotspots.empty()) return false;
    const long count = static_cast<long>(hotspots.size());
    // Where the focus stands in reading order: on a reachable hotspot, or between two of them
    // when the one it was on has gone (taken, covered) or nothing was focused yet.
    long next = step > 0 ? 0 : count - 1;
    // The focused control is found even when it no longer counts as reachable, because its own
    // reading key still says where it stood. When no control has that name, the focus goes to the
    // first hotspot for a forward step or the last for a backward one.
    if (const Control* was = scene.find(scene.guide().focus)) {
        const auto key = readingKey(scene, *was);
        const auto after = std::find_if(hotspots.begin(), hotspots.end(), [&](const Hotspot& h) {
            return readingKey(scene, *h.control) >= key;
        });
        const long at = after - hotspots.begin();
        const bool onIt = after != hotspots.end() && after->control == was;
        // Forward skips past the focus when it is still in the list, and otherwise takes the first
        // hotspot after where it stood; backward takes the one before either way. The result
        // wraps, so with 4 hotspots -1 becomes 3 and 4 becomes 0.
        next = step > 0 ? (onIt ? at + 1 : at) : at - 1;
        next = (next % count + count) % count;
    }
    scene.guide().focus = hotspots[static_cast<std::size_t>(next)].control->name();
    return true;
}

bool focusAt(Scene& scene, int x, int y) {
    if (!scene.isLoaded()) return false;
    const Control* c = scene.controlAt(x, y);
    // Only the topmost clickable control counts, so when that control shows the normal pointer the
    // focus is cleared even if a hotspot lies under it.
    std::string now = c && isHotspot(*c) ? c->name() : std::string();
    if (now == scene.guide().focus) return false;
    scene.guide().focus = std::move(now);
    return true;
}

std::string hotspotName(const Control& c) {
    if (!c.tooltip.empty()) return c.tooltip;
    // Only the guide name passes through tr here.
    if (!c.design->guideName.empty()) return tr(c.design->guideName);
    if (c.kind() == ControlKind::Label) return c.text;
    return {};
}

bool namesItself(const Control& c) {
    // True exactly when hotspotName would return the label's own text and that text is not empty.
    return c.tooltip.empty() && c.design->guideName.empty() && c.kind() == ControlKind::Label &&
           !c.text.empty();
}

bool clickFocus(Scene& scene) {
    const auto focused = focusedHotspot(scene);
    if (!focused) return false;
    // Asked again where the pointer is, as a mouse click would be.
    const Control* target = scene.controlAt(focused->x, focused->y);
    // The control may have moved, or been covered, since focusedHotspot worked out the point; then
    // nothing is clicked and the result is false.
    if (target != focused->control) return false;
    const std::string name = target->name();  // the handler may rebuild the controls
    scene.click(name);
    return true;
}

}  // namespace kyrvo

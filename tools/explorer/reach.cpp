/*
 * Decides which controls of a window a click can hit and whether any background is left.
 * ReachCache::of walks the controls in design order, each clickable one covering those after it,
 * and asks uncovered for each. Answers are kept under a key built from the form and each clickable
 * control's rectangle, so an unchanged layout is answered from the map.
 */
#include "reach.h"

#include <algorithm>

namespace kyrvo::explore {

bool uncovered(Rect target, int width, int height, const std::vector<Rect>& above) {
    const int l = std::max(target.left, 0), t = std::max(target.top, 0);
    const int r = std::min(target.left + target.width, width);
    const int b = std::min(target.top + target.height, height);
    // A target lying wholly outside the window cannot be reached.
    if (l >= r || t >= b) return false;
    // The edges of the clipped target and of every overlapping rectangle cut the target into
    // cells; the top-left corner of each cell is tested, e.g. target x 0 to 10 under a rectangle
    // from 0 to 6 gives xs 0, 6, 10 and tests x 6.
    std::vector<int> xs{l, r}, ys{t, b};
    std::vector<Rect> over;
    for (const Rect& a : above) {
        if (a.left >= r || a.left + a.width <= l || a.top >= b || a.top + a.height <= t) continue;
        over.push_back(a);
        xs.push_back(std::clamp(a.left, l, r));
        xs.push_back(std::clamp(a.left + a.width, l, r));
        ys.push_back(std::clamp(a.top, t, b));
        ys.push_back(std::clamp(a.top + a.height, t, b));
    }
    // Nothing overlaps the clipped target, so it is reachable.
    if (over.empty()) return true;
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const int x = xs[i], y = ys[j];
            bool inside = false;
            for (const Rect& a : over) {
                if (a.contains(x, y)) {
                    inside = true;
                    break;
                }
            }
            if (!inside) return true;
        }
    }
    return false;
}

const Reach& ReachCache::of(const Scene& s) {
    layout_.assign(s.form());
    for (const Control& c : s.controls()) {
        const bool on = c.visible && c.enabled && c.isClickable();
        // A flag per control plus the raw bytes of each clickable rectangle, so moving or enabling
        // any control gives a new key.
        layout_ += on ? '1' : '0';
        if (on) layout_.append(reinterpret_cast<const char*>(&c.rect), sizeof c.rect);
    }
    auto [it, added] = byLayout_.try_emplace(layout_);
    if (!added) return it->second;
    Reach& out = it->second;
    const int w = px(s.design().width), h = px(s.design().height);
    std::vector<Rect> above;
    for (const Control& c : s.controls()) {
        const bool on = c.visible && c.enabled && c.isClickable();
        // Controls that take no clicks are marked unreachable and cover nothing.
        out.control.push_back(on && uncovered(c.rect, w, h, above));
        if (on) above.push_back(c.rect);
    }
    // The background is tested against every clickable control.
    out.background = uncovered(Rect{0, 0, w, h}, w, h, above);
    return out;
}

}  // namespace kyrvo::explore

#include "core/badge_layout.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kyrvo {

namespace {

constexpr int kNudgeStep = 3;  // pixels between two places tried while nudging

// Moves a box the least it takes to stand inside the window (its top left corner when it is
// larger than the window).
Box keptInside(Box b, int windowWidth, int windowHeight) {
    b.left = std::max(0, std::min(b.left, windowWidth - b.width));
    b.top = std::max(0, std::min(b.top, windowHeight - b.height));
    return b;
}

class Placer {
  public:
    Placer(const std::vector<Box>& taken, int windowWidth, int windowHeight)
        : used_(taken), width_(windowWidth), height_(windowHeight) {}

    bool free(const Box& b) const {
        return b.inside(width_, height_) &&
               std::none_of(used_.begin(), used_.end(),
                            [&](const Box& u) { return u.overlaps(b); });
    }

    Box place(const BadgeWish& w, int gap) {
        const Box& a = w.anchor;
        const int centredLeft = a.left + a.width / 2 - w.width / 2;
        const int middleTop = a.top + a.height / 2 - w.height / 2;
        const Box below{centredLeft, a.bottom() + gap, w.width, w.height};
        const Box sides[] = {
            below,
            {centredLeft, a.top - gap - w.height, w.width, w.height},
            {a.right() + gap, middleTop, w.width, w.height},
            {a.left - gap - w.width, middleTop, w.width, w.height},
        };
        for (const Box& b : sides) {
            if (free(b)) return taken(b);
        }
        if (auto nudged = nearestFree(below)) return taken(*nudged);
        return taken(keptInside(below, width_, height_));
    }

  private:
    Box taken(const Box& b) {
        used_.push_back(b);
        return b;
    }

    // The free place nearest to `wanted`, ring by ring of growing distance; on each ring the
    // places are tried in one fixed order, so the layout never depends on anything else.
    std::optional<Box> nearestFree(const Box& wanted) const {
        const int rings = std::max(width_, height_) / kNudgeStep + 1;
        for (int ring = 1; ring <= rings; ++ring) {
            for (int dy = -ring; dy <= ring; ++dy) {
                // The whole top and bottom row of the ring, the two ends of the rows between.
                const int step = std::abs(dy) == ring ? 1 : 2 * ring;
                for (int dx = -ring; dx <= ring; dx += step) {
                    Box b = wanted;
                    b.left += dx * kNudgeStep;
                    b.top += dy * kNudgeStep;
                    if (free(b)) return b;
                }
            }
        }
        return std::nullopt;
    }

    std::vector<Box> used_;
    int width_, height_;
};

}  // namespace

std::vector<Box> placeBadges(const std::vector<BadgeWish>& wishes, const std::vector<Box>& taken,
                             int windowWidth, int windowHeight, int gap) {
    Placer placer(taken, windowWidth, windowHeight);
    std::vector<Box> placed;
    placed.reserve(wishes.size());
    for (const BadgeWish& w : wishes) placed.push_back(placer.place(w, gap));
    return placed;
}

}  // namespace kyrvo

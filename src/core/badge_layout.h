#pragma once
// Where the hotspot overlay writes each hotspot's name: next to the marker it belongs to, clear
// of every other name and marker, and inside the window. Plain geometry in pixels, the same for
// every window, so that the same picture always gets the same layout.

#include <vector>

namespace kyrvo {

// A box in pixels of the window.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; }
    bool overlaps(const Box& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() &&
               other.top < bottom();
    }
    bool inside(int windowWidth, int windowHeight) const {
        return left >= 0 && top >= 0 && right() <= windowWidth && bottom() <= windowHeight;
    }
    bool operator==(const Box&) const = default;
};

// A name to be written: the marker it belongs to and the size of its badge.
struct BadgeWish {
    Box anchor;
    int width = 0;
    int height = 0;
};

// Places the badges in the order given. Each goes, of the places that leave it wholly inside
// the window and clear of `taken` (the markers) and of the badges placed before it, to the
// first of: centred below its anchor, above it, right of it, left of it; failing all four, to
// the free place nearest to the one below, searched outwards in small steps. Only a window with
// no free room left anywhere gets a badge that overlaps: then it stands below its anchor, kept
// inside the window. `gap` is the space left between a badge and its anchor.
std::vector<Box> placeBadges(const std::vector<BadgeWish>& wishes, const std::vector<Box>& taken,
                             int windowWidth, int windowHeight, int gap = 2);

}  // namespace kyrvo

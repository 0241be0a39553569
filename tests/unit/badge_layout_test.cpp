// Where the hotspot overlay writes its names: each beside its marker, none over another name or
// marker, none out of the window, even where the first choice of every name would collide.

#include "core/badge_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kyrvo {
namespace {

constexpr int kLayoutWidth = 200, kLayoutHeight = 100;

std::string show(const Box& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
           "x" + std::to_string(b.height);
}

// What every layout must hold: inside the window, clear of the markers and of each other.
void expectClear(const std::vector<Box>& placed, const std::vector<Box>& taken) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(placed[i].inside(kLayoutWidth, kLayoutHeight)) << i << ": " << show(placed[i]);
        for (const Box& t : taken) {
            EXPECT_FALSE(placed[i].overlaps(t))
                << i << ": " << show(placed[i]) << " on " << show(t);
        }
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(placed[i].overlaps(placed[j]))
                << i << ": " << show(placed[i]) << " on " << j << ": " << show(placed[j]);
        }
    }
}

TEST(BadgeLayout, NeighboursWhoseNamesWouldCollideBelowGetTheNextSideFree) {
    // Three markers in a row, closer than their names are wide: written below each, as the
    // overlay once did, the names would overlap.
    const std::vector<Box> markers{{40, 40, 10, 10}, {55, 40, 10, 10}, {70, 40, 10, 10}};
    std::vector<BadgeWish> wishes;
    for (const Box& m : markers) wishes.push_back({m, 40, 12});
    const auto placed = placeBadges(wishes, markers, kLayoutWidth, kLayoutHeight);
    ASSERT_EQ(placed.size(), 3u);
    expectClear(placed, markers);
    EXPECT_EQ(placed[0], (Box{25, 52, 40, 12})) << "the first is written below its marker";
    EXPECT_EQ(placed[1], (Box{40, 26, 40, 12})) << "the next one above its own";
    EXPECT_EQ(placed[2], (Box{82, 39, 40, 12})) << "the last one right of its own";
}

TEST(BadgeLayout, AtTheWindowsEdgeANameTurnsToTheSideThatHasRoom) {
    struct Case {
        const char* where;
        Box marker;
        std::vector<Box> others;  // more markers in the way
        Box expected;
    };
    const std::vector<Case> cases{
        {"bottom edge: above", {90, 85, 10, 10}, {}, {75, 71, 40, 12}},
        {"bottom left, above taken: right", {20, 85, 10, 10}, {{0, 60, 60, 20}}, {32, 84, 40, 12}},
        {"bottom right, above taken, no room right: left",
         {170, 85, 10, 10},
         {{140, 60, 60, 20}},
         {128, 84, 40, 12}},
    };
    for (const Case& c : cases) {
        std::vector<Box> taken = c.others;
        taken.push_back(c.marker);
        const auto placed = placeBadges({{c.marker, 40, 12}}, taken, kLayoutWidth, kLayoutHeight);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0], c.expected) << c.where << ": " << show(placed[0]);
        expectClear(placed, taken);
    }
}

TEST(BadgeLayout, ANameWithNoSideFreeIsNudgedToTheNearestFreePlace) {
    // The marker boxed in on all four sides by others: the name goes just beyond them.
    const Box marker{90, 40, 10, 10};
    const std::vector<Box> taken{marker,
                                 {60, 52, 70, 14},   // below
                                 {60, 24, 70, 14},   // above
                                 {102, 30, 50, 30},  // right
                                 {38, 30, 50, 30}};  // left
    const auto placed = placeBadges({{marker, 40, 12}}, taken, kLayoutWidth, kLayoutHeight);
    ASSERT_EQ(placed.size(), 1u);
    expectClear(placed, taken);
    EXPECT_LE(std::abs(placed[0].top - 52), 20) << show(placed[0]) << " strayed far off";
}

TEST(BadgeLayout, AWindowWithNoRoomLeftStillKeepsTheNameInside) {
    const Box marker{190, 90, 10, 10};
    const std::vector<Box> taken{{0, 0, kLayoutWidth, kLayoutHeight}};
    const auto placed = placeBadges({{marker, 40, 12}}, taken, kLayoutWidth, kLayoutHeight);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0].inside(kLayoutWidth, kLayoutHeight)) << show(placed[0]);
}

}  // namespace
}  // namespace kyrvo

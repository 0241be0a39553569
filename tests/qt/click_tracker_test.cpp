// What a press and a release of the left button click in a scene window.

#include "platform/qt/click_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kyrvo::qt {
namespace {

constexpr ClickTracker::Target kBack = ClickTracker::kBackground;

// One move of the button: 'p' press, 'd' the second press of a double click, 'r' release; on
// a control (0, 1, ...) or the background (-1).
struct Move {
    char what;
    ClickTracker::Target on;
};

TEST(ClickTracker, APressAndAReleaseClickOnlyWhenTheyMeetOnTheSameThing) {
    struct Case {
        const char* rule;
        std::vector<Move> moves;
        std::vector<ClickTracker::Target> clicked;
    };
    const Case cases[] = {
        {"a control", {{'p', 3}, {'r', 3}}, {3}},
        {"the background", {{'p', kBack}, {'r', kBack}}, {kBack}},
        {"slid off to another control", {{'p', 3}, {'r', 4}}, {}},
        {"slid off a control to the background", {{'p', 3}, {'r', kBack}}, {}},
        {"slid from the background onto a control", {{'p', kBack}, {'r', 3}}, {}},
        {"a release without a press", {{'r', 3}}, {}},
        {"one press, two releases", {{'p', 3}, {'r', 3}, {'r', 3}}, {3}},
        {"a double click clicks once, by its first half",
         {{'p', 3}, {'r', 3}, {'d', 3}, {'r', 3}},
         {3}},
        {"the next click after a double click counts again",
         {{'p', 3}, {'r', 3}, {'d', 3}, {'r', 3}, {'p', 5}, {'r', 5}},
         {3, 5}},
        {"a new press forgets the double click", {{'d', 3}, {'p', 4}, {'r', 4}}, {4}},
    };
    for (const Case& c : cases) {
        ClickTracker clicks;
        std::vector<ClickTracker::Target> clicked;
        for (const Move& m : c.moves) {
            if (m.what == 'p') clicks.press(m.on);
            if (m.what == 'd') clicks.doubleClick();
            if (m.what == 'r') {
                if (const auto target = clicks.release(m.on)) clicked.push_back(*target);
            }
        }
        EXPECT_EQ(clicked, c.clicked) << c.rule;
    }
}

}  // namespace
}  // namespace kyrvo::qt

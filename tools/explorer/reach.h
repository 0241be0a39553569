#pragma once
// Which controls of a window a mouse click can reach (the first control of the design lies on
// top), and whether some of its own background is left to click.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/scene.h"

namespace kyrvo::explore {

struct Reach {
    std::vector<bool> control;  // by the order of the window's controls
    bool background = false;
};

// Windows rarely change their layout, so the answers are kept by the layout: the form and
// where each control that takes clicks lies.
class ReachCache {
  public:
    const Reach& of(const Scene& scene);

  private:
    std::unordered_map<std::string, Reach> byLayout_;
    std::string layout_;  // reused for each question
};

// Whether some point of the target lies inside the window (width × height) and outside every
// one of the rectangles above it.
bool uncovered(Rect target, int width, int height, const std::vector<Rect>& above);

}  // namespace kyrvo::explore

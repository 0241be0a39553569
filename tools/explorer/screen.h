#pragma once
// What the player can see and click on the screen of one game: which windows take input, which
// lie wholly behind another, and where in a window a click lands.

#include "explore_platform.h"
#include "model.h"
#include "reach.h"

namespace kyrvo::explore {

class Screen {
  public:
    Screen(ExplorePlatform& platform, const Rules& rules, ReachCache& reach)
        : platform_(platform), rules_(rules), reach_(reach) {}

    ExplorePlatform& platform() const { return platform_; }

    // A shown window wholly behind a later, larger one: it can be neither seen nor clicked.
    bool covered(const Scene& scene) const;
    // A window the player can click now: shown, not covered, nothing modal in front of it.
    bool takesInput(const Scene& scene) const;
    // A window of the rules' background forms while it takes no input.
    bool inBackground(const Scene& scene) const;
    const Reach& reach(const Scene& scene) const { return reach_.of(scene); }

  private:
    ExplorePlatform& platform_;
    const Rules& rules_;
    ReachCache& reach_;
};

}  // namespace kyrvo::explore

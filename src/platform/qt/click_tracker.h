#pragma once
// What the player's left button clicked in a scene window. A click is a press and a release on
// the same thing (a control, or the window's own background); a press that slides off to
// something else clicks nothing. A double click is an event of its own, and the release that
// ends it clicks nothing more. Plain bookkeeping over what lies under the mouse.

#include <optional>

namespace kyrvo::qt {

class ClickTracker {
  public:
    // What the mouse is over: a control's place in its design, or the background.
    using Target = long;
    static constexpr Target kBackground = -1;

    void press(Target target);
    // The second press of a double click.
    void doubleClick();
    // The thing clicked, if this release ends a click.
    std::optional<Target> release(Target target);

  private:
    Target pressed_ = -2;
    bool pressValid_ = false;
    bool swallowRelease_ = false;
};

}  // namespace kyrvo::qt

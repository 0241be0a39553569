#include "platform/qt/click_tracker.h"

namespace kyrvo::qt {

void ClickTracker::press(Target target) {
    pressed_ = target;
    pressValid_ = true;
    swallowRelease_ = false;
}

void ClickTracker::doubleClick() {
    pressValid_ = true;
    swallowRelease_ = true;
}

std::optional<ClickTracker::Target> ClickTracker::release(Target target) {
    if (!pressValid_) return std::nullopt;
    pressValid_ = false;
    if (swallowRelease_) {
        // The second release of a double click: the double click was the event.
        swallowRelease_ = false;
        return std::nullopt;
    }
    if (target != pressed_) return std::nullopt;
    return target;
}

}  // namespace kyrvo::qt

#include "core/keys.h"

#include <algorithm>

#include "core/hotspot_guide.h"
#include "core/scene.h"

namespace kyrvo {

namespace {

// A card or a finished video waits for a click anywhere: with no hotspot to press, Return is
// that click.
bool clickWaitingWindow(Scene& s) {
    if (!s.isLoaded() || !s.waitingForClick() || focusedHotspot(s)) return false;
    s.clickWindow();
    return true;
}

const KeyAction kKeys[] = {
    {"Escape",
     [](Scene& s) {
         s.keyPress(Key::Escape);
         return true;
     }},
    {"F1",
     [](Scene& s) {
         s.keyPress(Key::Help);
         return true;
     }},
    {"F2",
     [](Scene& s) {
         s.keyPress(Key::Settings);
         return true;
     }},
    {"F9",
     [](Scene& s) {
         s.keyPress(Key::Rewind);
         return true;
     }},
    {"M",
     [](Scene& s) {
         s.keyPress(Key::Mute);
         return true;
     }},
    {"Space",
     [](Scene& s) {
         showHotspots(s, true);
         return true;
     }},
    {"Space-up",
     [](Scene& s) {
         showHotspots(s, false);
         return true;
     }},
    // Within one window. The desktop goes round the location and the inventory together
    // (focus_ring.h), as a script's `ring` step does.
    {"Tab", [](Scene& s) { return moveFocus(s, 1); }},
    {"Shift+Tab", [](Scene& s) { return moveFocus(s, -1); }},
    {"Return", [](Scene& s) { return clickFocus(s) || clickWaitingWindow(s); }},
};

}  // namespace

std::span<const KeyAction> keyActions() {
    return kKeys;
}

const KeyAction* keyNamed(std::string_view name) {
    const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                 [&](const KeyAction& k) { return k.name == name; });
    return it == std::end(kKeys) ? nullptr : it;
}

}  // namespace kyrvo

/*
 * Decides from the platform's raise order and wait state whether a window of the game can be seen
 * and clicked. takesInput checks the pending wait first, then modality, then covered. inBackground
 * builds on takesInput for the rules' background forms.
 */
#include "screen.h"

#include <algorithm>

#include "core/scene.h"

namespace kyrvo::explore {

namespace {

// Tool windows are left out on both sides of the cover test: one is never covered and never counts
// as covering another.
bool isTool(const Scene& s) {
    return s.design().kind == WindowKind::Tool;
}

}  // namespace

bool Screen::covered(const Scene& scene) const {
    if (!scene.isShown() || isTool(scene)) return false;
    // Every window but the inventory is centred: one wholly behind a later, larger one can be
    // neither seen nor clicked.
    const auto& order = platform_.raiseOrder();
    auto at = std::find(order.begin(), order.end(), &scene);
    // A scene absent from the raise order counts as uncovered.
    if (at == order.end()) return false;
    for (auto it = at + 1; it != order.end(); ++it) {
        const Scene& above = **it;
        if (above.isShown() && !isTool(above) && above.design().width >= scene.design().width &&
            above.design().height >= scene.design().height) {
            return true;
        }
    }
    return false;
}

bool Screen::inBackground(const Scene& scene) const {
    return rules_.backgroundForms.count(scene.form()) && !takesInput(scene);
}

bool Screen::takesInput(const Scene& scene) const {
    if (!scene.isShown()) return false;
    using WK = testing::ScriptedPlatform::WaitKind;
    const auto top = platform_.topWait();
    // A message box or an input prompt on top blocks every window, and a modal wait lets only the
    // modal window through.
    if (top == WK::Box || top == WK::Input) return false;
    if (top == WK::Modal) return platform_.topModal() == &scene;
    return !covered(scene);
}

}  // namespace kyrvo::explore

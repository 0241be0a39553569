#pragma once
// The keys the game answers, by the names the desktop and the walkthrough scripts give them.
// One table, so a new key is one row here (and one in the desktop's own key table) and both
// the game and its scripts know it.

#include <span>
#include <string_view>

namespace kyrvo {

class Scene;

struct KeyAction {
    std::string_view name;  // "Escape", "Space", "Space-up" (let go), "Tab", ...
    // What the key does in a shown scene; false when it means nothing there, so the desktop may
    // give it its usual meaning (Tab through buttons, Return on a default button).
    bool (*press)(Scene& scene);
};

std::span<const KeyAction> keyActions();
const KeyAction* keyNamed(std::string_view name);

}  // namespace kyrvo

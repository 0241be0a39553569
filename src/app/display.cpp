/*
 * Decides from the environment whether Qt will have a display to open, following the platform list
 * in QT_QPA_PLATFORM, and supplies the one translated line said when it has none.
 */
#include "app/display.h"

#include <string_view>

#include "core/translate.h"

namespace kyrvo::app {

bool displayFound(const char* (*get)(const char* name)) {
    const auto set = [get](const char* name) {
        const char* value = get(name);
        return value && *value;
    };
    const char* chosen = get("QT_QPA_PLATFORM");
    // With no platform chosen, Qt picks one itself, so either display variable being set is
    // enough.
    if (!chosen || !*chosen) return set("DISPLAY") || set("WAYLAND_DISPLAY");
    std::string_view rest = chosen;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        std::string_view platform = rest.substr(0, semicolon);
        // After the last entry `rest` becomes empty, which ends the loop.
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        platform = platform.substr(0, platform.find(':'));  // "xcb:option=value"
        // Empty entries, as in "xcb;;wayland", are skipped.
        if (platform.empty()) continue;
        if (platform == "xcb") {
            if (set("DISPLAY")) return true;
        } else if (platform.starts_with("wayland")) {
            if (set("WAYLAND_DISPLAY")) return true;
        } else {
            // Any other platform needs no display variable, so it counts at once.
            return true;
        }
    }
    return false;
}

std::string noDisplayLine() {
    return tr("Kyrvo potřebuje grafické prostředí: nenašlo se žádné zobrazení X11 ani Wayland") +
           "\n";
}

}  // namespace kyrvo::app

// Whether the game finds a display before Qt starts, and what it says when it does not.

#include "app/display.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/translate.h"

namespace kyrvo::app {
namespace {

const std::map<std::string, std::string>* variables = nullptr;
const char* lookUp(const char* name) {
    const auto it = variables->find(name);
    return it == variables->end() ? nullptr : it->second.c_str();
}

TEST(Display, IsFoundForTheDesktopsQtCanOpenAndForPlatformsThatNeedNone) {
    struct Case {
        std::map<std::string, std::string> env;
        bool found;
    };
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1"}}, true},
        // A platform that needs no X11 or Wayland display: the tests, a kiosk's framebuffer.
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"QT_QPA_PLATFORM", "minimal"}}, true},
        {{{"QT_QPA_PLATFORM", "eglfs"}}, true},
        // A platform that needs one, with and without it.
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":0"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "w"}}, true},
        // A list: Qt tries each in turn.
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland;offscreen"}}, true},
    };
    for (const Case& c : cases) {
        variables = &c.env;
        std::string env;
        for (const auto& [k, v] : c.env) env += k + "=" + v + " ";
        EXPECT_EQ(displayFound(lookUp), c.found) << env;
    }
    variables = nullptr;
}

TEST(Display, ItsAbsenceIsOneLineInThePlayersLanguage) {
    setLanguage("cs");
    EXPECT_EQ(noDisplayLine(),
              "Kyrvo potřebuje grafické prostředí: nenašlo se žádné zobrazení X11 ani Wayland\n");
    setLanguage("en", KYRVO_TEST_LOCALEDIR);
    EXPECT_EQ(noDisplayLine(),
              "Kyrvo needs a graphical desktop: no X11 or Wayland display found\n");
    setLanguage("cs");
}

}  // namespace
}  // namespace kyrvo::app

#pragma once
// Whether the game has a desktop to show its windows on, asked before Qt starts: Qt without a
// display prints its own three lines and aborts, which tells a player nothing.

#include <string>

namespace kyrvo::app {

// Whether Qt will find a display: an X11 one ($DISPLAY) or a Wayland one ($WAYLAND_DISPLAY) for
// the platforms that need them, or a platform that needs neither ($QT_QPA_PLATFORM offscreen,
// minimal, vnc, eglfs...). A list of platforms ("wayland;xcb") counts when any of them does.
// `get` reads a variable, nullptr for an unset one.
bool displayFound(const char* (*get)(const char* name));

// The one line the game says when there is none, in the language chosen with setLanguage().
std::string noDisplayLine();

}  // namespace kyrvo::app

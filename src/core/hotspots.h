#pragma once
// The few kinds of hotspot every window is made of. Each scene's table names its controls with
// these, so that a cursor, a tooltip or a picture folder reads the same way in every window and a
// change to how a kind is built happens once.

#include <string>
#include <string_view>
#include <utility>

#include "core/design.h"

namespace kyrvo {

// A clickable place painted on the background itself: nothing of its own to draw or hide.
inline ControlDesign area(std::string name, Rect rect, CursorKind cursor = CursorKind::Normal,
                          std::string tooltip = {}) {
    return {.name = std::move(name),
            .kind = ControlKind::Area,
            .rect = rect,
            .tooltip = std::move(tooltip),
            .cursor = cursor};
}

// A hotspot with a picture of its own, so that the story can show or hide it. Its picture is
// named after the control, in the window's folder ("form12"), as the artwork is laid out.
inline ControlDesign picture(std::string_view folder, std::string name, Rect rect,
                             CursorKind cursor = CursorKind::Normal, std::string tooltip = {}) {
    std::string id = std::string(folder) + "/" + name;
    return {.name = std::move(name),
            .kind = ControlKind::Picture,
            .rect = rect,
            .tooltip = std::move(tooltip),
            .cursor = cursor,
            .picture = std::move(id)};
}

// The exit arrows are pictures of their own, drawn over the same arrow on the background.
inline ControlDesign arrow(std::string_view folder, std::string name, Rect rect,
                           std::string tooltip = {}) {
    return picture(folder, std::move(name), rect, CursorKind::Go, std::move(tooltip));
}

// A hotspot without a tooltip, with the short name the hotspot overlay writes beside it.
inline ControlDesign named(ControlDesign c, std::string guideName) {
    c.guideName = std::move(guideName);
    return c;
}

// For the hotspots the story reveals later; the table still says where they will stand.
inline ControlDesign hidden(ControlDesign c) {
    c.visible = false;
    return c;
}

}  // namespace kyrvo

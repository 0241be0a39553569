#pragma once
// A control of a loaded window: its design plus the properties handlers may change. Its text
// and tooltip are in the player's language from the moment they are set.

#include <string>

#include "core/design.h"
#include "core/translate.h"

namespace kyrvo {

struct Control {
    explicit Control(const ControlDesign& d)
        : design(&d),
          rect(d.rect),
          text(tr(d.text)),
          tooltip(tr(d.tooltip)),
          picture(d.picture),
          cursor(d.cursor),
          visible(d.visible),
          enabled(d.enabled),
          value(d.value),
          interval(d.interval) {}

    const ControlDesign* design;
    Rect rect;  // twips
    std::string text;
    std::string tooltip;
    std::string picture;
    CursorKind cursor;
    bool visible;
    bool enabled;
    int value;
    int interval;

    const std::string& name() const { return design->name; }
    ControlKind kind() const { return design->kind; }
    // Whether a mouse click can land on this control at all (lines and timers cannot).
    bool isClickable() const { return kind() != ControlKind::Line && kind() != ControlKind::Timer; }
};

}  // namespace kyrvo

#pragma once
// The text of the two ending cards: bold, centred lines over the card's picture.

#include <string>

#include "core/design.h"

namespace kyrvo {

// The labels swallow clicks, so only the card's background leads on.
inline ControlDesign cardLine(std::string name, Rect rect, std::string text,
                              Color color = {0, 0, 0}, double pointSize = 9.75) {
    return {.name = std::move(name),
            .kind = ControlKind::Label,
            .rect = rect,
            .text = std::move(text),
            .font = {.pointSize = pointSize, .bold = true},
            .color = color,
            .align = Align::Center};
}

}  // namespace kyrvo

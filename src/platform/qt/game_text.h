#pragma once
// How the game's texts look on screen: its fonts, its line breaks, and a caption fitted to its
// button.

#include <QFont>
#include <QString>
#include <QTextOption>
#include <string>

#include "core/design.h"

class QPushButton;

namespace kyrvo::qt {

// The game names Windows fonts; these are their metric-compatible free twins with Czech glyphs,
// sized in pixels so that layout does not depend on the screen's DPI.
QFont gameFont(const Font& font);

// A text of the game as Qt shows it: the game writes its line breaks the Windows way.
QString displayText(const std::string& text);

// How a label lays out its text in its box: aligned as designed, broken between words.
QTextOption labelTextOption(Align align);

// The width a button's style leaves its caption.
int buttonTextRoom(const QPushButton& button);

// The free fonts run a little wider than the ones the buttons were laid out for; a caption that
// would be cut off at the button's edge is set a pixel or two smaller instead.
void fitButtonText(QPushButton& button, QFont font);

}  // namespace kyrvo::qt

#pragma once
// The game's message box and input box, with Czech buttons.

#include <QWidget>
#include <string>

#include "core/platform.h"

namespace kyrvo::qt {

Answer showMessageBox(const MessageBox& box, QWidget* parent);
// The typed text, or an empty text when the player cancels.
std::string showInputBox(const std::string& prompt, const std::string& title, QWidget* parent);

// The width a box needs for the window manager to show the whole of its title.
int boxWidthForTitle(const QString& title);

// The desktop could not start a web browser for `address`: a box says so and shows the address,
// selectable, so that the player can copy it into a browser of their own.
void showAddressBox(const std::string& address, QWidget* parent);

// The game closed the window: the boxes over it go at once, answered by nobody (OK, no, nothing
// typed), even while the game goes on to wait for another window before their own waits return.
void dismissBoxesOver(QWidget& window);

}  // namespace kyrvo::qt

#pragma once
// The game's message box and input box, with Czech buttons.

#include <QWidget>
#include <string>

#include "core/platform.h"

namespace kyrvo::qt {

Answer showMessageBox(const MessageBox& box, QWidget* parent);
// The typed text, or an empty text when the player cancels.
std::string showInputBox(const std::string& prompt, const std::string& title, QWidget* parent);

}  // namespace kyrvo::qt

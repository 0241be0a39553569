#pragma once

#include "core/translate.h"
// The telephone at home: what it asks, and the two numbers that reach anyone. The notepad's
// number is the one the story leads to; the other one nobody is told about, except by the credits.

#include <string_view>

namespace kyrvo::phone {

inline constexpr std::string_view kPrompt = N_("Vložte telefonní číslo");

// As the notepad writes it, and as the telephone keeps what was dialled (single precision).
inline constexpr std::string_view kNotepadNumber = "555 753 159";
inline constexpr float kNotepadValue = 555753159.0f;

inline constexpr std::string_view kHiddenNumber = "468920175";
inline constexpr float kHiddenValue = 468920175.0f;

}  // namespace kyrvo::phone

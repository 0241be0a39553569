#pragma once
// The game's rules for turning numbers into texts and texts into numbers.

#include <string>
#include <string_view>

namespace kyrvo {

// The shortest decimal form of a single-precision number, as the game writes money, life and
// counts: "300", "12,5", "-100", "0,4" (with the given decimal separator; no exponent).
std::string numberText(float value, std::string_view decimalSeparator = ",");

// The numeric value of a typed text: blanks anywhere are skipped, an optional sign, digits, an
// optional '.' with more digits and an optional exponent; reading stops at the first character
// that cannot continue the number. A text without a leading number gives 0.
double numericValue(std::string_view text);

// Rounds to the given number of decimal places, taking a value exactly halfway between two
// candidates to the even one (12.5 -> 12, 13.5 -> 14, 0.25 -> 0.2).
double roundHalfEven(double value, int decimals = 0);

// A whole number 0..999 as exactly three decimal digits with leading zeros ("005", "050",
// "300"). The sign and any fraction are dropped; values above 999 keep all their digits.
std::string threeDigits(float value);

// Turns a game path with backslashes ("Files\call.mp3") into one with forward slashes.
std::string toPortablePath(std::string_view gamePath);

}  // namespace kyrvo

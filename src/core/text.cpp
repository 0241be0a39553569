/*
 * Converts numbers to the game's texts and typed texts back to numbers, with half-even rounding,
 * zero-padded three-digit forms and backslash-to-slash path conversion.
 */
#include "core/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kyrvo {

std::string numberText(float value, std::string_view decimalSeparator) {
    if (value == 0.0f) return "0";  // also keeps "-0" from appearing
    std::array<char, 64> buf{};
    // Fixed format without a precision gives the shortest digits that read back as the same float,
    // so 12.5f becomes "12.5" and then "12,5" below.
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    std::string out;
    for (const char* p = buf.data(); p != end; ++p) {
        if (*p == '.') {
            out += decimalSeparator;
        } else {
            out += *p;
        }
    }
    return out;
}

double numericValue(std::string_view text) {
    // Collects only the accepted characters and lets strtod read that copy, so blanks inside the
    // number never reach strtod: " 1 2.5e3x" gives "12.5e3", which is 12500.
    std::string digits;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() &&
               (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
            ++i;
        }
    };
    auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skipBlanks()) {
            digits += text[i++];
            any = true;
        }
        return any;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
    bool mantissa = takeDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += '.';
        mantissa = takeDigits() || mantissa;
    }
    if (!mantissa) return 0.0;
    // A 'd' or 'D' marker is written as 'e' for strtod; when no digits follow it, position and
    // text go back to before the marker, so "3e" and "3e+" read as 3.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t save = i;
        std::string saveDigits = digits;
        ++i;
        digits += 'e';
        skipBlanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
        if (!takeDigits()) {
            i = save;
            digits = saveDigits;
        }
    }
    return std::strtod(digits.c_str(), nullptr);
}

double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds in the default mode, round-to-nearest-even.
    return std::nearbyint(value * scale) / scale;
}

std::string threeDigits(float value) {
    // The cast truncates toward zero before the sign is dropped, so -5.7 gives "005" and 1234
    // stays "1234".
    long whole = std::labs(static_cast<long>(value));
    std::string digits = std::to_string(whole);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

std::string toPortablePath(std::string_view gamePath) {
    std::string out(gamePath);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

}  // namespace kyrvo

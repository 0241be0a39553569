// The one door to GNU gettext (libintl of the C library).
#include "core/translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "core/program_name.h"

// gettext's count of loaded catalogues: raising it drops the answers it has cached.
extern "C" int _nl_msg_cat_cntr;

namespace kyrvo {

namespace {

// The catalogue is named after the program (kyrvo.mo); the name is a string literal, so it ends
// in the NUL that gettext reads up to.
constexpr const char* kDomain = kProgramName.data();

std::string& chosen() {
    static std::string language = "cs";
    return language;
}

bool plainC(const char* locale) {
    return !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

}  // namespace

void setLanguage(std::string_view language, const std::string& localeDir) {
    chosen() = std::string(language);
    if (isCzech()) return;
    // gettext reads the wanted language from LANGUAGE, which it ignores under the bare C
    // locale: messages then take the C library's built-in UTF-8 locale, which always exists.
    setenv("LANGUAGE", chosen().c_str(), 1);
    if (plainC(std::setlocale(LC_MESSAGES, nullptr))) {
        if (plainC(std::setlocale(LC_MESSAGES, ""))) std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    if (!localeDir.empty()) bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    ++_nl_msg_cat_cntr;
}

const std::string& language() {
    return chosen();
}

bool isCzech() {
    return chosen() == "cs";
}

std::string tr(std::string_view czech) {
    if (isCzech() || czech.empty()) return std::string(czech);
    const std::string key(czech);
    return dgettext(kDomain, key.c_str());
}

std::string counted(std::string_view czech, long count) {
    const std::string number = std::to_string(count);
    if (isCzech() || czech.empty()) return fill(czech, {number});
    const std::string key(czech);
    // A count below zero takes the form of its size: "-1 minute".
    const unsigned long n =
        count < 0 ? 0UL - static_cast<unsigned long>(count) : static_cast<unsigned long>(count);
    return fill(dngettext(kDomain, key.c_str(), key.c_str(), n), {number});
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '1') < values.size()) {
            out += *(values.begin() + (text[i + 1] - '1'));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace kyrvo

/*
 * Turns the locale variables and the arguments into the game's language and options, and builds
 * the texts the game prints: help, version, the --windows note, the note on a scale that was too
 * large, and the hint after an error. messageLanguage picks a language from the environment.
 * parseCommandLine uses that language only for its error messages, and a --lang it finds is
 * returned in the result for the caller to apply. Parsing stops at the first error, and fields set
 * before it keep their values.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/maker.h"
#include "core/version.h"

namespace kyrvo::app {

namespace {

// The third character must end the language code. "cs", "cs_CZ", "cs.UTF-8" and "cs@euro" count,
// while "csb" and "c" do not.
bool isCzech(std::string_view name) {
    return name.substr(0, 2) == "cs" &&
           (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@');
}

// "C.UTF-8" counts as the bare locale; "Ca_ES" does not.
bool isPlainC(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

// "1.5" or, as a Czech player writes it, "1,5"; nothing else. Any size, in range or not.
std::optional<double> parseNumber(std::string text) {
    // from_chars always reads a dot, whatever the locale, so "1,5" becomes "1.5". "1,5,0" becomes
    // "1.5.0" and fails because stop falls short of end.
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects trailing text such as "2x", out-of-range input such as "1e400", and the "inf" and
    // "nan" spellings that from_chars accepts.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string version() {
    return std::string(kVersionText);
}

}  // namespace

// get looks a variable up by name, as getenv does; a null or empty value counts as unset. The
// first set variable among LC_ALL, LC_MESSAGES and LANG is the locale.
Language messageLanguage(const char* (*get)(const char* name)) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = get(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // As gettext does: a list of preferred languages, unless the locale is the bare C one.
    if (!locale.empty() && !isPlainC(locale)) {
        // LANGUAGE is read only when a locale is set and is not C.
        if (const char* list = get("LANGUAGE"); list && *list) {
            std::string_view rest = list;
            while (!rest.empty()) {
                const std::size_t colon = rest.find(':');
                const std::string_view first = rest.substr(0, colon);
                // The first non-empty entry decides. With LANGUAGE="cs:en" and LANG=en_US.UTF-8
                // the result is Czech, and "::cs" skips the empty entries. A list of nothing but
                // colons falls through to the locale.
                if (!first.empty()) return isCzech(first) ? Language::Czech : Language::English;
                if (colon == std::string_view::npos) break;
                rest.remove_prefix(colon + 1);
            }
        }
    }
    // With no locale set at all, the result is English.
    return isCzech(locale) ? Language::Czech : Language::English;
}

namespace {

// The value of an option given as "--name=value" or as "--name value" (which moves i past it);
// empty when "--name" ends the command line.
std::optional<std::string> optionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::string_view name) {
    const std::string& arg = args[i];
    // arg here is either exactly name or starts with name followed by '=', so a longer arg holds
    // the "=value" form. "--scale=2" yields "2", and "--scale=" yields an empty string.
    if (arg.size() > name.size()) return arg.substr(name.size() + 1);
    // The next argument is taken whatever it is, so "--scale --fullscreen" tries to read
    // "--fullscreen" as a number.
    if (i + 1 < args.size()) return args[++i];
    return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, Language language) {
    const bool cs = language == Language::Czech;
    CommandLine line;
    // An option given twice keeps its last value.
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--fullscreen") {
            line.fullScreen = true;
        } else if (arg == "--windows") {
            line.windows = true;
        } else if (arg == "--scale" || arg.starts_with("--scale=")) {
            // "--scalex" matches neither test and ends up as an unknown option.
            const std::optional<std::string> given = optionValue(args, i, "--scale");
            if (!given) {
                line.error = cs ? "kyrvo: přepínač --scale potřebuje číslo"
                                : "kyrvo: option --scale needs a number";
                break;
            }
            const std::string& value = *given;
            const std::optional<double> number = parseNumber(value);
            // Both bounds are included.
            if (number && *number >= kMinScale && *number <= kMaxScale) {
                line.scale = number;
            } else if (number && *number > 0 && *number < kMinScale) {
                line.error = cs ? "kyrvo: velikost „" + value +
                                      "“ je menší než 1: hra neumí "
                                      "kreslit svá okna menší, než jsou (jen od 1 do 4)"
                                : "kyrvo: scale '" + value +
                                      "' is below 1: the game cannot draw "
                                      "its windows smaller than they are (only 1 to 4)";
            } else {
                line.error = cs ? "kyrvo: velikost „" + value + "“ není číslo od 1 do 4"
                                : "kyrvo: scale '" + value + "' is not a number from 1 to 4";
            }
        } else if (arg == "--lang" || arg.starts_with("--lang=")) {
            // A --lang with nothing after it becomes "", so the error quotes an empty name.
            const std::string value = optionValue(args, i, "--lang").value_or("");
            if (value == "cs") {
                line.language = Language::Czech;
            } else if (value == "en") {
                line.language = Language::English;
            } else {
                line.error = cs ? "kyrvo: jazyk „" + value + "“ neznám, jen cs nebo en"
                                : "kyrvo: language '" + value + "' is not cs or en";
            }
        } else {
            // Every other argument, including a plain word without dashes, is an error.
            line.error = cs ? "kyrvo: neznámý přepínač „" + arg + "“"
                            : "kyrvo: unknown option '" + arg + "'";
        }
    }
    return line;
}

std::string helpText(Language language) {
    if (language == Language::Czech) {
        return "Použití: kyrvo [PŘEPÍNAČ]...\n"
               "Kyrvo, klikací adventura z malého města.\n"
               "\n"
               "  --scale F    velikost všech oken: F-násobek původních 640 × 480 bodů\n"
               "               (od 1 do 4, například 1,5); bez něj se volí podle obrazovky\n"
               "  --fullscreen celá hra přes celou obrazovku (F11 přepíná okno a celou obrazovku)\n"
               "  --windows    každé okno hry zvlášť, jak je hra původně měla, místo jednoho\n"
               "               okna s celou hrou\n"
               "  --lang L     jazyk hry: cs (čeština) nebo en (angličtina); bez něj podle\n"
               "               LANGUAGE, LC_ALL, LC_MESSAGES a LANG\n"
               "  --help       vypíše tuto nápovědu\n"
               "  --version    vypíše verzi hry\n"
               "\n"
               "Uložené hry a seznam videí jsou v $XDG_DATA_HOME/kyrvo (obvykle\n"
               "~/.local/share/kyrvo); jen neinstalovaná kopie hry je má ve své složce,\n"
               "smí-li do ní zapisovat.\n";
    }
    return "Usage: kyrvo [OPTION]...\n"
           "Kyrvo, a point-and-click adventure in a small town.\n"
           "\n"
           "  --scale F    size of every window: F times the original 640 × 480\n"
           "               (1 to 4, for example 1.5); without it, chosen from the screen\n"
           "  --fullscreen the whole game on the whole screen (F11 switches between a\n"
           "               window and full screen)\n"
           "  --windows    every window of the game on its own, as the game first had\n"
           "               them, instead of one window holding the whole game\n"
           "  --lang L     the game's language: cs (Czech) or en (English); without it,\n"
           "               from LANGUAGE, LC_ALL, LC_MESSAGES and LANG\n"
           "  --help       show this help\n"
           "  --version    show the game's version\n"
           "\n"
           "Saved games and the list of videos live in $XDG_DATA_HOME/kyrvo (usually\n"
           "~/.local/share/kyrvo); only a copy of the game that is not installed keeps\n"
           "them in its own folder, when it may write there.\n";
}

std::string versionText(Language language) {
    const std::string copyright(kCopyright);
    // Both lines end with a newline, so the text can be printed as it is.
    if (language == Language::Czech) return "Kyrvo, verze " + version() + "\n" + copyright + "\n";
    return "Kyrvo version " + version() + "\n" + copyright + "\n";
}

// x11 picks the note for running through XWayland; otherwise the note says that Wayland places the
// windows itself.
std::string windowsOnWaylandNote(Language language, bool x11) {
    const bool cs = language == Language::Czech;
    if (x11) {
        return cs ? "kyrvo: okna zvlášť (--windows) běží přes X11 (XWayland): Wayland nedovolí "
                    "hře okna rozmístit\n"
                  : "kyrvo: separate windows (--windows) run through X11 (XWayland): Wayland "
                    "lets no game place its own windows\n";
    }
    return cs ? "kyrvo: bez X11 rozmístí okna zvlášť (--windows) Wayland sám, ne tam, kam je hra "
                "klade; hra v jednom okně (bez --windows) tím netrpí\n"
              : "kyrvo: without X11, Wayland places the separate windows (--windows) itself, not "
                "where the game puts them; the game in one window does not have this problem\n";
}

// taken is the scale actually used, as text. The Czech note writes its decimal point as a comma,
// so "1.5" becomes "1,5", the way parseNumber accepts it.
std::string scaleTooLargeNote(Language language, const std::string& taken) {
    if (language == Language::Czech) {
        std::string comma = taken;
        for (char& c : comma) {
            if (c == '.') c = ',';
        }
        return "kyrvo: při této velikosti by se hra na obrazovku nevešla, bere velikost " + comma +
               "\n";
    }
    return "kyrvo: the game would not fit the screen at that scale, it takes " + taken + "\n";
}

// Both versions end with a newline.
std::string errorHint(Language language) {
    return language == Language::Czech ? "Nápověda: kyrvo --help\n" : "Try 'kyrvo --help'.\n";
}

}  // namespace kyrvo::app

#pragma once
// The game's command line: --help, --version, --scale F, --fullscreen, --windows and --lang cs|en,
// answered in Czech or English after
// the player's language. Read before anything of Qt starts, so --help works without a display.

#include <optional>
#include <string>
#include <vector>

namespace kyrvo::app {

enum class Language { Czech, English };

// The language of messages after the usual variables (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG); `get` reads one of them and returns nullptr for an unset one. Czech for a Czech
// setting, English for anything else, the bare C locale included.
Language messageLanguage(const char* (*get)(const char* name));

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<double> scale;       // empty: chosen from the screen
    bool fullScreen = false;           // the stage starts in full screen
    bool windows = false;              // every window of the game on its own, no stage
    std::optional<Language> language;  // --lang cs|en; empty: the player's language
    std::string error;                 // what was wrong, for the player; empty when nothing was
};

// The smallest and largest factor --scale takes. Qt's widgets cannot draw at fewer device pixels
// than logical ones (their buttons and labels go), so the game is never smaller than its own size.
inline constexpr double kMinScale = 1.0;
inline constexpr double kMaxScale = 4.0;

// `args` without the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args, Language language);

std::string helpText(Language language);
std::string versionText(Language language);
// Why --windows on a Wayland desktop goes through its X server (XWayland), or, without one,
// that the desktop will place the windows itself.
std::string windowsOnWaylandNote(Language language, bool x11);
// The stage at --scale would not fit the screen; it takes `taken` instead.
std::string scaleTooLargeNote(Language language, const std::string& taken);
// The line after an error, pointing at --help.
std::string errorHint(Language language);

}  // namespace kyrvo::app

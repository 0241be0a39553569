// The game's command line and the language it answers in.

#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/locale_folder.h"
#include "core/version.h"

namespace kyrvo::app {
namespace {

// The variables of one case; a function pointer cannot capture, so they live here.
std::map<std::string, std::string> variables;
// Handed to messageLanguage in place of the process environment. It returns nullptr for a name the
// current case does not set, so an unset variable and one set to the empty string stay distinct.
const char* lookUp(const char* name) {
    auto it = variables.find(name);
    // The pointer refers into the map's own string and stays valid until variables is next
    // assigned.
    return it == variables.end() ? nullptr : it->second.c_str();
}

// The rows trace the precedence: LC_ALL over LC_MESSAGES over LANG, with a non-empty value
// counting as set. LANGUAGE is read only when the chosen locale is neither C nor unset, and its
// first named entry decides, so ':sk:cs' gives English. The language code must match exactly, so
// csb is not cs. No variables at all give English.
TEST(MessageLanguage, FollowsTheVariablesAsGettextDoes) {
    struct Case {
        std::map<std::string, std::string> env;
        Language language;
    };
    // Each row is a whole environment; a variable absent from its map is unset for that row.
    const Case cases[] = {
        {{}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LANG", "cs"}}, Language::Czech},
        {{{"LANG", "csb_PL.UTF-8"}}, Language::English},  // Kashubian, not Czech
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_ALL", ""}}, Language::Czech},  // empty is unset
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "cs:en"}}, Language::Czech},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", ":sk:cs"}}, Language::English},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "cs"}}, Language::English},  // C ignores LANGUAGE
        {{{"LANGUAGE", "cs"}}, Language::English},
    };
    for (const Case& c : cases) {
        // The global map is replaced before the call, so lookUp sees only this row's variables.
        variables = c.env;
        std::string env;
        // Formats the row for the failure message; std::map lists the variables in key order.
        for (const auto& [k, v] : c.env) env += k + "=" + v + " ";
        EXPECT_EQ(messageLanguage(lookUp), c.language) << env;
    }
}

// The rows show that both a space and '=' separate --scale from its value, and that a comma is
// read as the decimal point. A later --scale replaces an earlier one, and the bounds 1 and 4 are
// themselves accepted.
TEST(CommandLine, ReadsHelpVersionAndScale) {
    struct Case {
        std::vector<std::string> args;
        bool help, version;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {{}, false, false, std::nullopt},
        {{"--help"}, true, false, std::nullopt},
        {{"-h"}, true, false, std::nullopt},
        {{"--version"}, false, true, std::nullopt},
        {{"--scale", "1.5"}, false, false, 1.5},
        {{"--scale=2"}, false, false, 2.0},
        {{"--scale", "1,25"}, false, false, 1.25},  // as a Czech player writes it
        {{"--scale", "1"}, false, false, 1.0},
        {{"--scale", "4"}, false, false, 4.0},
        {{"--scale", "3", "--scale", "2"}, false, false, 2.0},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args, Language::English);
        // Only the first argument labels a failing row, so the rows that begin with --scale all
        // share that label.
        const std::string args = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.error, "") << args;
        EXPECT_EQ(line.help, c.help) << args;
        EXPECT_EQ(line.version, c.version) << args;
        EXPECT_EQ(line.scale, c.scale) << args;
    }
}

// The two switches are independent: other options between them and their order do not matter, and
// the help text in both languages must name each one.
TEST(CommandLine, ReadsTheShapeOfTheGame) {
    struct Case {
        std::vector<std::string> args;
        bool fullScreen, windows;
    };
    const Case cases[] = {
        {{}, false, false},
        {{"--fullscreen"}, true, false},
        {{"--windows"}, false, true},
        {{"--windows", "--scale", "2", "--fullscreen"}, true, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args, Language::Czech);
        const std::string args = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.error, "") << args;
        EXPECT_EQ(line.fullScreen, c.fullScreen) << args;
        EXPECT_EQ(line.windows, c.windows) << args;
    }
    for (const Language l : {Language::Czech, Language::English}) {
        EXPECT_NE(helpText(l).find("--fullscreen"), std::string::npos);
        EXPECT_NE(helpText(l).find("--windows"), std::string::npos);
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowInThePlayersLanguage) {
    struct Case {
        std::vector<std::string> args;
        const char* english;
        const char* czech;
    };
    // Scales above 0 and below 1 get their own message. Zero, anything above 4, nan, inf, trailing
    // text and an empty value all get the general range message. An argument without a leading
    // dash is refused as an unknown option.
    const Case cases[] = {
        {{"--kiosk"}, "kyrvo: unknown option '--kiosk'", "kyrvo: neznámý přepínač „--kiosk“"},
        {{"save1.saw"}, "kyrvo: unknown option 'save1.saw'", "kyrvo: neznámý přepínač „save1.saw“"},
        {{"--scale"},
         "kyrvo: option --scale needs a number",
         "kyrvo: přepínač --scale potřebuje číslo"},
        {{"--scale", "big"},
         "kyrvo: scale 'big' is not a number from 1 to 4",
         "kyrvo: velikost „big“ není číslo od 1 do 4"},
        {{"--scale", "1.5x"},
         "kyrvo: scale '1.5x' is not a number from 1 to 4",
         "kyrvo: velikost „1.5x“ není číslo od 1 do 4"},
        {{"--scale="},
         "kyrvo: scale '' is not a number from 1 to 4",
         "kyrvo: velikost „“ není číslo od 1 do 4"},
        // Below the game's own size the widgets would lose their buttons: said as such.
        {{"--scale", "0.5"},
         "kyrvo: scale '0.5' is below 1: the game cannot draw its windows smaller than they are "
         "(only 1 to 4)",
         "kyrvo: velikost „0.5“ je menší než 1: hra neumí kreslit svá okna menší, než jsou (jen "
         "od 1 do 4)"},
        {{"--scale", "0,99"},
         "kyrvo: scale '0,99' is below 1: the game cannot draw its windows smaller than they are "
         "(only 1 to 4)",
         "kyrvo: velikost „0,99“ je menší než 1: hra neumí kreslit svá okna menší, než jsou (jen "
         "od 1 do 4)"},
        {{"--scale", "0"},
         "kyrvo: scale '0' is not a number from 1 to 4",
         "kyrvo: velikost „0“ není číslo od 1 do 4"},
        {{"--scale", "4.01"},
         "kyrvo: scale '4.01' is not a number from 1 to 4",
         "kyrvo: velikost „4.01“ není číslo od 1 do 4"},
        {{"--scale", "nan"},
         "kyrvo: scale 'nan' is not a number from 1 to 4",
         "kyrvo: velikost „nan“ není číslo od 1 do 4"},
        {{"--scale", "inf"},
         "kyrvo: scale 'inf' is not a number from 1 to 4",
         "kyrvo: velikost „inf“ není číslo od 1 do 4"},
        {{"--lang", "de"},
         "kyrvo: language 'de' is not cs or en",
         "kyrvo: jazyk „de“ neznám, jen cs nebo en"},
        {{"--lang"},
         "kyrvo: language '' is not cs or en",
         "kyrvo: jazyk „“ neznám, jen cs nebo en"},
    };
    // Each row is parsed once per language, so both wordings of every message are checked, with
    // the program name first and the bad word in that language's quotation marks.
    for (const Case& c : cases) {
        EXPECT_EQ(parseCommandLine(c.args, Language::English).error, c.english);
        EXPECT_EQ(parseCommandLine(c.args, Language::Czech).error, c.czech);
    }
}

// language stays empty when --lang is absent, so the environment's choice can still apply. The
// second argument of parseCommandLine does not set it, and the last --lang wins.
TEST(CommandLine, LangChoosesTheGamesLanguageOverTheEnvironment) {
    EXPECT_EQ(parseCommandLine({}, Language::Czech).language, std::nullopt);
    EXPECT_EQ(parseCommandLine({"--lang", "en"}, Language::Czech).language, Language::English);
    EXPECT_EQ(parseCommandLine({"--lang=cs"}, Language::English).language, Language::Czech);
    EXPECT_EQ(parseCommandLine({"--lang", "en", "--lang", "cs"}, Language::English).language,
              Language::Czech);
}

TEST(LocaleFolder, IsTheBuildsOwnOrTheInstallPrefixes) {
    // The process id in the folder name keeps test runs on the same machine from sharing one tree.
    const auto root =
        std::filesystem::temp_directory_path() / ("kyrvo-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "build" / "locale");
    std::filesystem::create_directories(root / "usr" / "share" / "kyrvo");
    std::filesystem::create_directories(root / "usr" / "share" / "locale");
    // From a build folder the catalogue folder is its own locale subfolder; from
    // <prefix>/share/kyrvo it is the sibling <prefix>/share/locale.
    EXPECT_EQ(localeFolder(root / "build"), (root / "build" / "locale").string());
    EXPECT_EQ(localeFolder(root / "usr" / "share" / "kyrvo"),
              (root / "usr" / "share" / "locale").string());
    // EXPECT failures do not end the test, so the temporary tree is removed either way.
    std::filesystem::remove_all(root);
}

// Only the kyrvo.mo file itself counts. An empty LC_MESSAGES folder, a language with no folder and
// a root that does not exist all report false.
TEST(LocaleFolder, HasTheEnglishCatalogueOnlyWhereItsFileIs) {
    const auto root =
        std::filesystem::temp_directory_path() / ("kyrvo-catalogue-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "full" / "en" / "LC_MESSAGES");
    // The temporary stream is flushed and closed at the end of this statement, before hasCatalogue
    // looks for the file.
    std::ofstream(root / "full" / "en" / "LC_MESSAGES" / "kyrvo.mo") << "mo";
    std::filesystem::create_directories(root / "empty" / "en" / "LC_MESSAGES");
    EXPECT_TRUE(hasCatalogue(root / "full", "en"));
    EXPECT_FALSE(hasCatalogue(root / "full", "de"));
    EXPECT_FALSE(hasCatalogue(root / "empty", "en"));
    EXPECT_FALSE(hasCatalogue(root / "nowhere", "en"));
    std::filesystem::remove_all(root);
}

// In both languages the help must start with its own word for usage and name --scale with its
// argument and the ~/.local/share/kyrvo path.
TEST(CommandLine, HelpAndVersionSpeakThePlayersLanguage) {
    EXPECT_TRUE(helpText(Language::Czech).starts_with("Použití: kyrvo"));
    EXPECT_TRUE(helpText(Language::English).starts_with("Usage: kyrvo"));
    for (const Language l : {Language::Czech, Language::English}) {
        EXPECT_NE(helpText(l).find("--scale F"), std::string::npos);
        EXPECT_NE(helpText(l).find("~/.local/share/kyrvo"), std::string::npos);
    }
    // The range --help offers is the one the option takes (and the README's).
    EXPECT_EQ(kMinScale, 1.0);
    // If either constant changes, the two help strings checked below must change with it.
    EXPECT_EQ(kMaxScale, 4.0);
    EXPECT_NE(helpText(Language::English).find("(1 to 4, for example 1.5)"), std::string::npos);
    EXPECT_NE(helpText(Language::Czech).find("(od 1 do 4, například 1,5)"), std::string::npos);
    const std::string version(kVersionText);
    EXPECT_EQ(versionText(Language::Czech), "Kyrvo, verze " + version + "\n© 2026 ORX Software\n");
    EXPECT_EQ(versionText(Language::English),
              "Kyrvo version " + version + "\n© 2026 ORX Software\n");
}

}  // namespace
}  // namespace kyrvo::app

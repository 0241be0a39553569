// The English edition: every text of the game has an English translation that keeps the
// original's markers and line breaks, and the English edition shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/scene.h"
#include "core/translate.h"
#include "shell/scene_directory.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

struct Entry {
    std::string translation;
    // A counted text's other forms ("%1 minutes" beside "%1 minute").
    std::vector<std::string> plurals;
    bool fuzzy = false;
};

// The C escapes of a .po string, as gettext reads them.
std::string unescape(const std::string& quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            out += quoted[i];
            continue;
        }
        switch (quoted[++i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                out += quoted[i];
        }
    }
    return out;
}

// msgid → msgstr of a .po file (the header left out); a counted text's msgstr[0] is its
// translation and the further forms its plurals.
std::map<std::string, Entry> readCatalogue(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::map<std::string, Entry> entries;
    std::string line, id, str, *field = nullptr;
    std::vector<std::string> plurals;
    bool fuzzy = false;
    const auto flush = [&] {
        if (!id.empty()) entries[id] = {str, plurals, fuzzy};
        id.clear();
        str.clear();
        plurals.clear();
        fuzzy = false;
        field = nullptr;
    };
    while (std::getline(in, line)) {
        if (line.starts_with("#,") && line.find("fuzzy") != std::string::npos) fuzzy = true;
        if (line.starts_with("msgid ")) {
            if (field == &str) {
                const bool f = fuzzy;
                flush();
                fuzzy = f;
            }
            field = &id;
            *field = unescape(line.substr(6));
        } else if (line.starts_with("msgid_plural ")) {
            field = nullptr;
        } else if (line.starts_with("msgstr ") || line.starts_with("msgstr[0] ")) {
            field = &str;
            *field = unescape(line.substr(line.find(' ') + 1));
        } else if (line.starts_with("msgstr[")) {
            plurals.push_back(unescape(line.substr(line.find(' ') + 1)));
            field = &plurals.back();
        } else if (line.starts_with("\"") && field) {
            *field += unescape(line);
        } else if (line.empty()) {
            flush();
        }
    }
    flush();
    return entries;
}

std::string markers(const std::string& text) {
    std::string found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found += text[i + 1];
    }
    std::sort(found.begin(), found.end());
    return found;
}

int count(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

const std::string kCatalogue = KYRVO_SOURCE_DIR "/po/en.po";

TEST(EnglishCatalogue, TranslatesEveryTextKeepingItsMarkersBreaksAndEdges) {
    const auto catalogue = readCatalogue(kCatalogue);
    ASSERT_GT(catalogue.size(), 0u);
    for (const auto& [czech, entry] : catalogue) {
        EXPECT_FALSE(entry.fuzzy) << czech;
        std::vector<std::string> forms{entry.translation};
        forms.insert(forms.end(), entry.plurals.begin(), entry.plurals.end());
        for (const std::string& translation : forms) {
            EXPECT_FALSE(translation.empty()) << czech;
            if (translation.empty()) continue;
            EXPECT_EQ(markers(translation), markers(czech)) << czech;
            EXPECT_EQ(count(translation, '\n'), count(czech, '\n')) << czech;
            EXPECT_EQ(count(translation, '\r'), count(czech, '\r')) << czech;
            // A video caption's line break.
            EXPECT_EQ(count(translation, '|'), count(czech, '|')) << czech;
            EXPECT_EQ(translation.front() == ' ', czech.front() == ' ') << czech;
            EXPECT_EQ(translation.back() == ' ', czech.back() == ' ') << czech;
        }
    }
}

// Words of the design tables that read the same in both editions: names, signs and the words
// the Czech game already writes in English.
const char* const kSameInBothEditions[] = {
    "Kyrvo", "=> - <=", "...", "MENU", "Save 1", "Save 2", "Save 3", "Load 1", "Load 2", "Load 3",
    "Aron Vesk", "Ilja Trnov", "Ota Vesk", "Eda Mrkvan", "Vera Hlin", "Nela Brusk", "Boss", "Intro",
    "Loading...", "100 %", "100%", "!!!!!!!", "Video 1 - Intro", "v1.1.      Id.:32211",
    "Verze : 0.0 (000)", "|  -    |", "/   -   \\", "-    -  -", "\\   -   /",
    "=X=", "End of the line...", "Video 4 - Outro", "© 2026 ORX Software", "www.orx.example",
    // The video player's lines with the maker's name: composed and translated at its load.
    "Přehrávač i videa vytvořila firma ORX Software. Všechna práva vyhrazena.",
    "Jděte na https://www.orx.example"};

bool sameInBoth(const std::string& text) {
    if (text.find_first_not_of("0123456789 ") == std::string::npos) return true;
    if (text.starts_with("Form")) return true;  // the bare form names some windows carry
    return std::find(std::begin(kSameInBothEditions), std::end(kSameInBothEditions), text) !=
           std::end(kSameInBothEditions);
}

// Every caption, text and tooltip of every window, as the English edition loads it: a word
// missing from the catalogue (a text nobody marked) stays Czech and shows up here.
TEST(EnglishEdition, EveryWindowSpeaksEnglish) {
    setLanguage("en", KYRVO_TEST_LOCALEDIR);
    testing::NoDriver driver;
    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    platform.setDriver(&driver);
    Game game(platform, sceneByForm);
    const auto catalogue = readCatalogue(kCatalogue);
    for (const std::string& form : allForms()) {
        const SceneDesign& d = sceneByForm(game, form)->design();
        std::vector<std::string> texts{d.caption};
        for (const ControlDesign& c : d.controls) {
            texts.push_back(c.text);
            texts.push_back(c.tooltip);
            texts.push_back(c.guideName);
        }
        for (const std::string& text : texts) {
            if (text.empty() || sameInBoth(text)) continue;
            EXPECT_TRUE(catalogue.contains(text)) << form << ": " << text;
            EXPECT_NE(tr(text), text) << form << ": " << text;
        }
    }
    setLanguage("cs");
}

TEST(EnglishEdition, CzechIsTheGamesOwnWordsAndValuesFillTheirPlaces) {
    setLanguage("cs");
    EXPECT_EQ(tr("Nová hra"), "Nová hra");
    setLanguage("en", KYRVO_TEST_LOCALEDIR);
    EXPECT_EQ(tr("Nová hra"), "New game");
    EXPECT_EQ(tr("not a text of the game"), "not a text of the game");
    EXPECT_EQ(fill(tr("Hru ze slotu %1 nelze načíst: %2"), {"3", "why"}),
              "The game from slot 3 cannot be loaded: why");
    setLanguage("cs");
    EXPECT_EQ(fill("%2 a %1, %3", {"x", "y"}), "y a x, %3");
}

// A counted text takes the English form for its count; the Czech game's words stay as they are
// for every count, as the original wrote them.
TEST(EnglishEdition, CountedTextsTakeTheFormOfTheirCount) {
    struct Case {
        const char* czech;
        long count;
        const char* czechText;
        const char* english;
    };
    const Case cases[] = {
        {"%1 minut", 1, "1 minut", "1 minute"},
        {"%1 minut", 0, "0 minut", "0 minutes"},
        {"%1 minut", 21, "21 minut", "21 minutes"},
        {"%1 Hodin", 1, "1 Hodin", "1 hour"},
        {"%1 Hodin", -1, "-1 Hodin", "-1 hour"},
        {"Jo, a ješte %1 vteřin, ale to není podstatný.", 1,
         "Jo, a ješte 1 vteřin, ale to není podstatný.",
         "Oh, and 1 second, but that doesn't matter."},
        {"Celková délka videosouboru je %1 sekund", 2, "Celková délka videosouboru je 2 sekund",
         "The video file is 2 seconds long in total"},
        {"not a text of the game: %1", 3, "not a text of the game: 3", "not a text of the game: 3"},
    };
    for (const Case& c : cases) {
        setLanguage("cs");
        EXPECT_EQ(counted(c.czech, c.count), c.czechText);
        setLanguage("en", KYRVO_TEST_LOCALEDIR);
        EXPECT_EQ(counted(c.czech, c.count), c.english);
    }
    setLanguage("cs");
}

}  // namespace
}  // namespace kyrvo

/*
 * Finds the preparation handler for a step by matching the step's leading words against a table,
 * and carries out each preparation on the program folder, the scripted platform or the game's
 * state. preparationFor walks the table in order and returns the first handler whose words all
 * equal the step's first tokens, or nullptr. Runner::execute asks it before anything else, so a
 * preparation never starts the game and may come before or after the start. Each handler checks
 * its own tokens and fails the step when they are malformed.
 */
#include "support/preparation_steps.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/text.h"
#include "core/translate.h"
#include "support/runner.h"
#include "support/step_line.h"
#include "support/step_words.h"

namespace kyrvo::testing {

namespace {

void writeFile(RunnerState& s, const Step& step) {
    requireCount(step, 3);
    // The name is made portable before it is joined to the program folder, and missing parent
    // folders are created so a nested name can be written into an empty folder.
    const auto path = s.folder / toPortablePath(quoted(step, 1, "file name"));
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the content byte for byte, so a \n from the script stays a single LF on
    // disk.
    std::ofstream(path, std::ios::binary) << quoted(step, 2, "content");
}

void deleteFile(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    // This overload of remove returns false for a file that is not there, so deleting a missing
    // file does not fail the step.
    std::filesystem::remove(s.folder / toPortablePath(quoted(step, 1, "file name")));
}

void writeAssets(RunnerState& s, const Step& step) {
    // The files written depend on the language set at this moment, so a `language` step must come
    // before `assets all` for another edition's files to appear.
    if (word(step, 1, "what") != "all") fail(step, "only `assets all` is known");
    Runner::writeAssetFiles(s.folder);
}

void setVideoLength(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    // strtod reads the leading number, and text that is not a number gives a length of 0 seconds.
    s.platform.setVideoLength(std::strtod(word(step, 1, "seconds").c_str(), nullptr));
}

void setClock(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    DateTime t;
    // sscanf must fill all six fields or the step fails, and anything after the seconds is
    // ignored.
    if (std::sscanf(word(step, 1, "time").c_str(), "%d-%d-%dT%d:%d:%d", &t.year, &t.month, &t.day,
                    &t.hour, &t.minute, &t.second) != 6) {
        fail(step, "clock wants YYYY-MM-DDTHH:MM:SS");
    }
    s.platform.setClock(t);
}

// set state FORM.VARIABLE VALUE
void setState(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    // Token 1 is `state` from the table match, so the variable's name is token 2.
    const StateVariable& v = variable(step, word(step, 2, "variable"));
    // The value is taken as written, quoted or not, so a text with spaces needs quotes.
    const Token& value = step.tokens[3];
    GameState& state = s.game.state();
    switch (v.type) {
        case StateVariable::Type::Flag:
            if (value.text != "true" && value.text != "false")
                fail(step, "a flag is true or false");
            v.flag(state) = value.text == "true";
            break;
        case StateVariable::Type::Number:
            // The value is read as a double and stored as a float, and a value that is not a
            // number becomes 0.
            v.number(state) = static_cast<float>(std::strtod(value.text.c_str(), nullptr));
            break;
        case StateVariable::Type::Text:
            v.text(state) = value.text;
            break;
    }
}

// `language en`: the rest of the script plays the English edition (scripts play Czech unless
// they say so, whatever the machine's language).
void setLanguageStep(RunnerState&, const Step& step) {
    requireCount(step, 2);
    const std::string& language = step.tokens[1].text;
    if (language != "cs" && language != "en") fail(step, "the language is cs or en");
    // The language stays in force for the rest of the script, until the runner's destructor sets
    // Czech again.
    setLanguage(language, KYRVO_TEST_LOCALEDIR);
}

// By the step's first words.
const StepKind kPreparations[] = {
    {verb::kFile, writeFile},      {verb::kDelete, deleteFile},
    {verb::kAssets, writeAssets},  {verb::kVideoLength, setVideoLength},
    {verb::kClock, setClock},      {"set state", setState},
    {"language", setLanguageStep},
};

// Compares each space-separated word with one token. For example, "set state" against the tokens
// [set, state, X.y, 1] matches set, then state, and then the words run out, so the result is true.
// A step with fewer tokens than words never matches.
bool startsWith(const Step& step, std::string_view words) {
    size_t i = 0;
    while (!words.empty()) {
        const size_t space = words.find(' ');
        // substr(0, npos) gives the last word whole.
        if (i >= step.tokens.size() || step.tokens[i].text != words.substr(0, space)) return false;
        ++i;
        words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    }
    return true;
}

}  // namespace

// When two entries could match the same step, the one listed first in kPreparations wins.
StepHandler preparationFor(const Step& step) {
    for (const StepKind& k : kPreparations) {
        if (startsWith(step, k.word)) return k.handle;
    }
    return nullptr;
}

}  // namespace kyrvo::testing

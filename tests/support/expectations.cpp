/*
 * Checks `expect` steps against the game's state, controls, windows and files. expect reads the
 * second word and looks it up in three tables in turn (state, issued, keyboard), then hands the
 * step to the first handler whose word matches. Each handler checks its token count first and
 * resolves the form and control through the runner state. It then compares, and on a mismatch
 * reports both the wanted and the found value through fail. The state table here is exposed
 * through stateExpectations, so it is searched the same way as the other two groups.
 */
#include "support/expectations.h"

#include <cstdlib>

#include "core/text.h"
#include "support/file_content.h"
#include "support/step_words.h"

namespace kyrvo::testing {

namespace {

// expect state FORM.VARIABLE VALUE
void stateVariable(RunnerState& s, const Step& step) {
    // Four tokens: expect, state, the FORM.VARIABLE name and the wanted value as written.
    requireCount(step, 4);
    GameState& state = s.game.state();
    const StateVariable& v = variable(step, word(step, 2, "variable"));
    const Token& expected = step.tokens[3];
    bool ok = false;
    switch (v.type) {
        case StateVariable::Type::Flag:
            // A flag is compared as the text describe gives for it, the same text the failure
            // message shows.
            ok = expected.text == describe(v, state);
            break;
        case StateVariable::Type::Number: {
            char* end = nullptr;
            // The whole token must parse: for "2.5" end lands on the terminator and 2.5 is
            // compared, while for "2.5s" end stops at 's' and the step fails.
            const double e = std::strtod(expected.text.c_str(), &end);
            // The parsed double is narrowed to float before it is compared with the game's number.
            ok = *end == '\0' && static_cast<float>(e) == v.number(state);
            break;
        }
        case StateVariable::Type::Text:
            ok = textMatches(expected.text, v.text(state));
            break;
    }
    if (!ok) {
        // A quoted expectation is reported quoted again, so the message shows the value the way
        // the step wrote it.
        fail(step, "expected " + word(step, 2, "") + " " +
                       (expected.quoted ? quoteText(expected.text) : expected.text) + ", found " +
                       describe(v, state));
    }
}

// expect visible|hidden|enabled|disabled FORM CONTROL
void controlShown(RunnerState& s, const Step& step) {
    // tokens[1] is the word expect already matched, so reading it before the count check stays in
    // range.
    const std::string& what = step.tokens[1].text;
    requireCount(step, 4);
    Scene& scene = s.loadedScene(step, word(step, 2, "form"));
    const Control& c = s.control(step, scene, word(step, 3, "control"));
    // One handler serves four words: visible and hidden test c.visible, enabled and disabled test
    // c.enabled.
    const bool ofVisibility = what == "visible" || what == "hidden";
    const bool actual = ofVisibility ? c.visible : c.enabled;
    // visible and enabled want true, hidden and disabled want false; for example, `expect hidden`
    // on a visible control gives actual true and wanted false.
    const bool wanted = what == "visible" || what == "enabled";
    if (actual != wanted) {
        // The found word comes from the same pair as the asked word, so a disabled check reports
        // enabled, never visible.
        const char* found =
            ofVisibility ? (actual ? "visible" : "hidden") : (actual ? "enabled" : "disabled");
        fail(step, "expected " + scene.form() + " " + c.name() + " " + what + ", found " + found);
    }
}

// expect text FORM CONTROL "TEXT"
void controlText(RunnerState& s, const Step& step) {
    requireCount(step, 5);
    Scene& scene = s.loadedScene(step, word(step, 2, "form"));
    const Control& c = s.control(step, scene, word(step, 3, "control"));
    const std::string& expected = quoted(step, 4, "text");
    // Text goes through textMatches, the same rule the state and issued checks use for text.
    if (!textMatches(expected, c.text)) {
        fail(step, "expected " + scene.form() + " " + c.name() + " text " + quoteText(expected) +
                       ", found " + quoteText(c.text));
    }
}

// expect value FORM CONTROL N
void controlValue(RunnerState& s, const Step& step) {
    requireCount(step, 5);
    Scene& scene = s.loadedScene(step, word(step, 2, "form"));
    const Control& c = s.control(step, scene, word(step, 3, "control"));
    const int expected = integer(step, 4, "value");
    if (c.value != expected) {
        fail(step, "expected " + scene.form() + " " + c.name() + " value " +
                       std::to_string(expected) + ", found " + std::to_string(c.value));
    }
}

// expect left|top FORM CONTROL TWIPS
void controlPlace(RunnerState& s, const Step& step) {
    const std::string& what = step.tokens[1].text;
    requireCount(step, 5);
    Scene& scene = s.loadedScene(step, word(step, 2, "form"));
    const Control& c = s.control(step, scene, word(step, 3, "control"));
    const int expected = integer(step, 4, "twips");
    // left reads rect.left, and top, the only other word routed here, reads rect.top; both are
    // whole twips.
    const int actual = what == "left" ? c.rect.left : c.rect.top;
    if (actual != expected) {
        fail(step, "expected " + scene.form() + " " + c.name() + " " + what + " " +
                       std::to_string(expected) + ", found " + std::to_string(actual));
    }
}

// expect open|closed|loaded|unloaded FORM
void windowShown(RunnerState& s, const Step& step) {
    const std::string& what = step.tokens[1].text;
    requireCount(step, 3);
    const std::string& form = word(step, 2, "form");
    Scene* scene = s.game.findScene(form);
    // A form the game never made counts as neither shown nor loaded, so closed and unloaded pass
    // for it while open and loaded fail.
    const bool shown = scene && scene->isShown();
    const bool loaded = scene && scene->isLoaded();
    // unloaded is the last branch, so any word not among the first three is tested as unloaded.
    const bool ok = what == "open"     ? shown
                    : what == "closed" ? !shown
                    : what == "loaded" ? loaded
                                       : !loaded;
    if (!ok) {
        // Shown is tested first, so a shown window is reported open even though it is also loaded.
        fail(step, "expected " + form + " " + what + ", found it " +
                       (shown    ? "open"
                        : loaded ? "loaded but hidden"
                                 : "not loaded"));
    }
}

// expect file "NAME" "CONTENT"
void fileHolds(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    // The name is resolved under the runner's folder after toPortablePath.
    const auto content = readWholeFile(s.folder / toPortablePath(quoted(step, 2, "file name")));
    const std::string& name = step.tokens[2].text;
    // A missing file, or a folder at that name, fails here before content is dereferenced below.
    if (!content) fail(step, "expected the file " + quoteText(name) + ", found none");
    const std::string& expected = quoted(step, 3, "content");
    // Content is compared byte for byte, not through textMatches.
    if (*content != expected) {
        fail(step, "expected " + quoteText(name) + " to hold " + quoteText(expected) + ", found " +
                       quoteText(*content));
    }
}

// expect no-file "NAME"
void noFile(RunnerState& s, const Step& step) {
    requireCount(step, 3);
    // Any readable file at the name fails the step; a folder there reads as nothing and passes.
    const auto content = readWholeFile(s.folder / toPortablePath(quoted(step, 2, "file name")));
    if (content) fail(step, "expected no file " + quoteText(step.tokens[2].text) + ", found one");
}

void programEnded(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    // Two tokens, expect ended; it passes once the scripted platform reports the program has
    // ended.
    if (!s.platform.ended()) fail(step, "expected the program to have ended, it runs");
}

// Each word maps to its handler; several words share one handler, which tells them apart by
// tokens[1].
const StepKind kStateExpectations[] = {
    {"state", stateVariable},  {"visible", controlShown},  {"hidden", controlShown},
    {"enabled", controlShown}, {"disabled", controlShown}, {"text", controlText},
    {"value", controlValue},   {"left", controlPlace},     {"top", controlPlace},
    {"open", windowShown},     {"closed", windowShown},    {"loaded", windowShown},
    {"unloaded", windowShown}, {"file", fileHolds},        {"no-file", noFile},
    {"ended", programEnded},
};

}  // namespace

std::span<const StepKind> stateExpectations() {
    return kStateExpectations;
}

void expect(RunnerState& state, const Step& step) {
    const std::string& what = word(step, 1, "what to expect");
    // Groups are searched in this order and the first matching word wins.
    for (auto group : {stateExpectations(), issuedExpectations(), keyboardExpectations()}) {
        for (const StepKind& k : group) {
            if (k.word == what) return k.handle(state, step);
        }
    }
    // Reached only when no group knows the word.
    fail(step, "unknown expectation " + what);
}

}  // namespace kyrvo::testing

// What the game issued since the previous expectation of its kind matched: media commands,
// web addresses, subtitles; and whether a window says that it waits for a click.
#include "support/expectations.h"
#include "support/step_words.h"

namespace kyrvo::testing {

namespace {

// expect sound "COMMAND" / expect url "ADDRESS": the next one issued that matches.
void issued(RunnerState& s, const Step& step) {
    // tokens[1] is sound or url, the only two words routed here.
    const std::string& what = step.tokens[1].text;
    const bool sound = what == "sound";
    requireCount(step, 3);
    const std::string& expected = quoted(step, 2, sound ? "command" : "address");
    // sound reads the media-command log and its cursor soundSeen; url reads the opened-address log
    // and urlSeen.
    const auto& log = sound ? s.platform.mediaCommands() : s.platform.openedUrls();
    size_t& seen = sound ? s.soundSeen : s.urlSeen;
    // The search starts at the cursor and moves it just past the match, passing over anything
    // unmatched: with log [a, b, c] and cursor 0, expecting b sets the cursor to 2, so a later
    // `expect sound a` fails.
    for (size_t i = seen; i < log.size(); ++i) {
        if (textMatches(expected, log[i])) {
            seen = i + 1;
            return;
        }
    }
    // Everything still after the cursor is listed in the report, or none when nothing is left.
    std::string found;
    for (size_t i = seen; i < log.size(); ++i)
        found += (found.empty() ? "" : ", ") + quoteText(log[i]);
    fail(step, "expected " + what + " " + quoteText(expected) + ", found " +
                   (found.empty() ? "none" : found));
}

void noSound(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    const auto& log = s.platform.mediaCommands();
    // Fails when anything was issued past the cursor, that is since the last matched `expect
    // sound`; the cursor itself does not move.
    if (s.soundSeen < log.size())
        fail(step, "expected no sound, found " + quoteText(log[s.soundSeen]));
}

// The band's two logs: the spoken words, and the game's own lines.
struct BandLog {
    // References to the chosen log and to the runner's own cursor, so a match advances that cursor
    // in place.
    const std::vector<ScriptedPlatform::ShownSubtitle>& log;
    size_t& seen;
    const char* what;
};

BandLog bandLog(RunnerState& s, const Step& step) {
    // Any word containing "line" (line, no-line) picks the game's lines; subtitle and no-subtitle
    // fall to the spoken subtitles.
    if (step.tokens[1].text.find("line") != std::string::npos) {
        return {s.platform.lines(), s.lineSeen, "line"};
    }
    return {s.platform.subtitles(), s.subtitleSeen, "subtitle"};
}

// expect subtitle FORM "TEXT" / expect line FORM "TEXT"
void subtitle(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    const std::string& form = word(step, 2, "form");
    const std::string& expected = quoted(step, 3, "text");
    const BandLog band = bandLog(s, step);
    for (size_t i = band.seen; i < band.log.size(); ++i) {
        // An entry matches only when its form equals the named form and its words pass
        // textMatches.
        if (band.log[i].form == form && textMatches(expected, band.log[i].words)) {
            band.seen = i + 1;
            return;
        }
    }
    std::string found;
    // Each unmatched entry after the cursor is reported as its form followed by its quoted words.
    for (size_t i = band.seen; i < band.log.size(); ++i) {
        found +=
            (found.empty() ? "" : ", ") + band.log[i].form + " " + quoteText(band.log[i].words);
    }
    fail(step, std::string("expected the ") + band.what + " " + form + " " + quoteText(expected) +
                   ", found " + (found.empty() ? "none" : found));
}

// expect no-subtitle / expect no-line
void noSubtitle(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    const BandLog band = bandLog(s, step);
    // Fails on the first entry past the cursor, reporting that entry's form and words.
    if (band.seen < band.log.size()) {
        fail(step, std::string("expected no ") + band.what + ", found " + band.log[band.seen].form +
                       " " + quoteText(band.log[band.seen].words));
    }
}

// expect prompt|no-prompt FORM
void prompt(RunnerState& s, const Step& step) {
    const std::string& what = step.tokens[1].text;
    requireCount(step, 3);
    Scene& scene = s.loadedScene(step, word(step, 2, "form"));
    const bool showing = s.platform.promptShowing(scene);
    // prompt wants the window showing the click prompt, no-prompt wants it not showing.
    if (showing != (what == "prompt")) {
        fail(step, "expected " + scene.form() + (showing ? " not" : "") + " to say " +
                       quoteText(std::string(kClickPromptText)) +
                       (showing ? ", it does" : ", it does not"));
    }
}

// line and no-line share the subtitle handlers, which pick their log through bandLog.
const StepKind kIssuedExpectations[] = {
    {"sound", issued},           {"url", issued},    {"no-sound", noSound}, {"subtitle", subtitle},
    {"no-subtitle", noSubtitle}, {"prompt", prompt}, {"no-prompt", prompt}, {"line", subtitle},
    {"no-line", noSubtitle},
};

}  // namespace

std::span<const StepKind> issuedExpectations() {
    return kIssuedExpectations;
}

}  // namespace kyrvo::testing

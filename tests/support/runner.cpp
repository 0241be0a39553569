#include "support/runner.h"

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/files.h"
#include "core/game.h"
#include "core/hotspot_guide.h"
#include "core/keys.h"
#include "core/text.h"
#include "shell/start.h"
#include "story/sounds.h"
#include "story/videos.h"

namespace kyrvo::testing {

namespace {

struct Failure {
    int line;
    std::string message;
    std::string file;
};

[[noreturn]] void fail(const Step& step, const std::string& message) {
    throw Failure{step.line, message, step.file};
}

const std::string& word(const Step& step, size_t i, const char* what) {
    if (i >= step.tokens.size()) fail(step, std::string("missing ") + what);
    return step.tokens[i].text;
}

const std::string& quoted(const Step& step, size_t i, const char* what) {
    if (i >= step.tokens.size() || !step.tokens[i].quoted) {
        fail(step, std::string("expected a quoted ") + what);
    }
    return step.tokens[i].text;
}

int integer(const Step& step, size_t i, const char* what) {
    const std::string& s = word(step, i, what);
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') fail(step, std::string("not a whole number for ") + what);
    return static_cast<int>(v);
}

void requireCount(const Step& step, size_t count) {
    if (step.tokens.size() != count) fail(step, "wrong number of words for " + step.tokens[0].text);
}

bool isPreparation(const std::string& verb, const Step& step) {
    return verb == "file" || verb == "delete" || verb == "assets" || verb == "video-length" ||
           verb == "clock" ||
           (verb == "set" && step.tokens.size() > 1 && step.tokens[1].text == "state");
}

DateTime parseClock(const Step& step, const std::string& s) {
    DateTime t;
    if (std::sscanf(s.c_str(), "%d-%d-%dT%d:%d:%d", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second) != 6) {
        fail(step, "clock wants YYYY-MM-DDTHH:MM:SS");
    }
    return t;
}

std::pair<std::string, std::string> splitVariable(const Step& step, const std::string& s) {
    const auto dot = s.find('.');
    if (dot == std::string::npos) fail(step, "a state variable is written FORM.VARIABLE");
    return {s.substr(0, dot), s.substr(dot + 1)};
}

const StateVariable& variable(const Step& step, const std::string& s) {
    auto [owner, name] = splitVariable(step, s);
    const StateVariable* v = findStateVariable(owner, name);
    if (!v) fail(step, "no state variable " + s);
    return *v;
}

std::string describe(const StateVariable& v, GameState& state) {
    switch (v.type) {
        case StateVariable::Type::Flag: return v.flag(state) ? "true" : "false";
        case StateVariable::Type::Number: return numberText(v.number(state), ".");
        case StateVariable::Type::Text: return quoteText(v.text(state));
    }
    return {};
}

const char* iconName(Icon icon) {
    switch (icon) {
        case Icon::None: return "none";
        case Icon::Information: return "information";
        case Icon::Exclamation: return "exclamation";
        case Icon::Critical: return "critical";
    }
    return "?";
}

std::optional<Icon> iconNamed(const std::string& word) {
    for (Icon i : {Icon::None, Icon::Information, Icon::Exclamation, Icon::Critical}) {
        if (word == iconName(i)) return i;
    }
    return std::nullopt;
}

std::string keyNames() {
    std::string names;
    for (const KeyAction& k : keyActions()) {
        names += (names.empty() ? "" : ", ") + std::string(k.name);
    }
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// What the keyboard shows in a window: `expect WHAT FORM WANTED`. Each check answers what it
// found when that is not what was wanted.
struct KeyboardCheck {
    std::string_view what;
    std::optional<std::string> (*check)(const Step& step, Scene& scene, const Token& wanted);
};

const KeyboardCheck kKeyboardChecks[] = {
    // The outlined hotspots in Tab order, as one quoted list of names ("" while none).
    {"hotspots",
     [](const Step& step, Scene& scene, const Token& wanted) -> std::optional<std::string> {
         if (!wanted.quoted) fail(step, "expect hotspots FORM \"NAME NAME ...\"");
         std::vector<std::string> names;
         for (const Hotspot& h : outlinedHotspots(scene)) names.push_back(h.control->name());
         std::istringstream in(wanted.text);
         std::vector<std::string> expected{std::istream_iterator<std::string>(in), {}};
         if (names == expected) return std::nullopt;
         return quoteText(joined(names));
     }},
    // The hotspot Tab moved to, or none.
    {"focus",
     [](const Step&, Scene& scene, const Token& wanted) -> std::optional<std::string> {
         const auto focused = focusedHotspot(scene);
         const std::string found = focused ? focused->control->name() : "none";
         if (found == wanted.text) return std::nullopt;
         return found;
     }},
    {"new",
     [](const Step&, Scene& scene, const Token& wanted) -> std::optional<std::string> {
         const auto marks = scene.newMarks();
         if (std::find(marks.begin(), marks.end(), wanted.text) != marks.end()) return std::nullopt;
         return "new: " + (marks.empty() ? std::string("none") : joined(marks));
     }},
    {"not-new",
     [](const Step&, Scene& scene, const Token& wanted) -> std::optional<std::string> {
         const auto marks = scene.newMarks();
         if (std::find(marks.begin(), marks.end(), wanted.text) == marks.end()) return std::nullopt;
         return "it marked new";
     }},
};

}  // namespace

const std::vector<std::string>& Runner::assetFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all;
        for (auto sound : sounds::kAll) all.push_back("Files/" + std::string(sound));
        for (int n = 0; n < videos::kCount; ++n) all.push_back(toPortablePath(videos::file(n)));
        return all;
    }();
    return files;
}

void Runner::writeAssetFiles(const std::filesystem::path& programFolder) {
    for (const auto& f : assetFiles()) {
        std::filesystem::create_directories((programFolder / f).parent_path());
        std::ofstream(programFolder / f, std::ios::binary);
    }
}

Runner::Runner(std::vector<Step> steps, std::filesystem::path programFolder)
    : steps_(std::move(steps)), folder_(std::move(programFolder)), platform_(folder_) {
    platform_.setDriver(this);
    game_ = std::make_unique<Game>(platform_);
}

Runner::~Runner() = default;

RunResult Runner::run() {
    try {
        while (next_ < steps_.size()) {
            try {
                execute(steps_[next_++]);
            } catch (const ProgramEnded&) {
                // The program is gone; the rest of the script may only look at what it left.
            }
        }
    } catch (const Failure& f) {
        return {false, f.line, f.message, f.file};
    } catch (const std::exception& e) {
        return {false, lastLine_, std::string("the game failed: ") + e.what(), lastFile_};
    }
    return {};
}

void Runner::pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) {
    while (!done()) {
        if (next_ >= steps_.size()) {
            throw Failure{lastLine_, "the script ended while " + waitingFor + " is still open",
                          lastFile_};
        }
        execute(steps_[next_++]);
    }
}

void Runner::execute(const Step& step) {
    lastLine_ = step.line;
    lastFile_ = step.file;
    const std::string& verb = step.tokens[0].text;
    if (isPreparation(verb, step)) {
        prepare(step);
        return;
    }
    if (!started_) {
        started_ = true;
        startGame(*game_);
    }
    if (verb == "expect") {
        expect(step);
        return;
    }
    if (platform_.ended()) fail(step, "the program has ended; only expectations may follow");
    act(step);
}

void Runner::prepare(const Step& step) {
    const std::string& verb = step.tokens[0].text;
    if (verb == "file") {
        requireCount(step, 3);
        const auto path = folder_ / toPortablePath(quoted(step, 1, "file name"));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << quoted(step, 2, "content");
    } else if (verb == "delete") {
        requireCount(step, 2);
        std::filesystem::remove(folder_ / toPortablePath(quoted(step, 1, "file name")));
    } else if (verb == "assets") {
        if (word(step, 1, "what") != "all") fail(step, "only `assets all` is known");
        writeAssetFiles(folder_);
    } else if (verb == "video-length") {
        requireCount(step, 2);
        platform_.setVideoLength(std::strtod(word(step, 1, "seconds").c_str(), nullptr));
    } else if (verb == "clock") {
        requireCount(step, 2);
        platform_.setClock(parseClock(step, word(step, 1, "time")));
    } else {  // set state FORM.VARIABLE VALUE
        requireCount(step, 4);
        const StateVariable& v = variable(step, word(step, 2, "variable"));
        const Token& value = step.tokens[3];
        GameState& s = game_->state();
        switch (v.type) {
            case StateVariable::Type::Flag:
                if (value.text != "true" && value.text != "false") fail(step, "a flag is true or false");
                v.flag(s) = value.text == "true";
                break;
            case StateVariable::Type::Number:
                v.number(s) = static_cast<float>(std::strtod(value.text.c_str(), nullptr));
                break;
            case StateVariable::Type::Text: v.text(s) = value.text; break;
        }
    }
}

Scene& Runner::loadedScene(const Step& step, const std::string& form) {
    Scene* scene = game_->findScene(form);
    if (!scene || !scene->isLoaded()) fail(step, form + " is not loaded");
    return *scene;
}

Scene& Runner::openScene(const Step& step, const std::string& form) {
    Scene& scene = loadedScene(step, form);
    if (!scene.isShown()) fail(step, form + " is loaded but not shown");
    return scene;
}

const Control& Runner::control(const Step& step, Scene& scene, const std::string& name) {
    const Control* c = scene.find(name);
    if (!c) fail(step, scene.form() + " has no control " + name);
    return *c;
}

void Runner::requireNoDialog(const Step& step) {
    if (auto* box = platform_.topBox()) {
        fail(step, "a message box is open: " + quoteText(box->box.title) + " " + quoteText(box->box.text));
    }
    if (auto* in = platform_.topInput()) {
        fail(step, "an input box is open: " + quoteText(in->prompt) + " " + quoteText(in->title));
    }
}

void Runner::requireTakesInput(const Step& step, Scene& scene) {
    const auto top = platform_.topWait();
    if (top != ScriptedPlatform::WaitKind::Modal) requireNoDialog(step);
    Scene* modal = platform_.topModal();
    if (modal && modal != &scene) {
        fail(step, scene.form() + " takes no input while the modal window " + modal->form() +
                       " is open");
    }
}

void Runner::act(const Step& step) {
    const std::string& verb = step.tokens[0].text;
    if (verb == "click" || verb == "dblclick") {
        requireCount(step, 3);
        Scene& scene = openScene(step, word(step, 1, "form"));
        const Control& c = control(step, scene, word(step, 2, "control"));
        if (!c.visible) fail(step, scene.form() + " " + c.name() + " is hidden");
        if (!c.enabled) fail(step, scene.form() + " " + c.name() + " is disabled");
        requireTakesInput(step, scene);
        platform_.touched(scene);
        const std::string name = c.name();
        if (verb == "click") {
            scene.click(name);
        } else {
            scene.doubleClick(name);
        }
    } else if (verb == "click-at") {
        requireCount(step, 4);
        Scene& scene = openScene(step, word(step, 1, "form"));
        requireTakesInput(step, scene);
        platform_.touched(scene);
        const Control* c = scene.controlAt(integer(step, 2, "x"), integer(step, 3, "y"));
        if (c) {
            const std::string name = c->name();
            scene.click(name);
        } else {
            scene.clickWindow();
        }
    } else if (verb == "click-window") {
        requireCount(step, 2);
        Scene& scene = openScene(step, word(step, 1, "form"));
        requireTakesInput(step, scene);
        platform_.touched(scene);
        scene.clickWindow();
    } else if (verb == "key") {
        requireCount(step, 3);
        Scene& scene = openScene(step, word(step, 1, "form"));
        requireTakesInput(step, scene);
        const KeyAction* key = keyNamed(word(step, 2, "key"));
        if (!key) fail(step, "unknown key " + step.tokens[2].text + "; the keys are " + keyNames());
        platform_.touched(scene);
        key->press(scene);
    } else if (verb == "box") {
        if (step.tokens.size() < 3 || step.tokens.size() > 5) {
            fail(step, "box \"TITLE\" \"TEXT\" [ok|yes|no] [none|information|exclamation|critical]");
        }
        const std::string& title = quoted(step, 1, "title");
        const std::string& text = quoted(step, 2, "text");
        auto* box = platform_.topBox();
        if (!box && platform_.topInput()) {
            fail(step, "expected a message box, found the input box " +
                           quoteText(platform_.topInput()->prompt));
        }
        if (!box) fail(step, "expected the message box " + quoteText(title) + " " + quoteText(text) +
                                 ", but no box is open");
        if (platform_.topWait() == ScriptedPlatform::WaitKind::Modal) {
            fail(step, "the message box " + quoteText(box->box.title) + " waits behind the modal window " +
                           platform_.topModal()->form());
        }
        if (!textMatches(title, box->box.title) || !textMatches(text, box->box.text)) {
            fail(step, "expected the message box " + quoteText(title) + " " + quoteText(text) +
                           ", found " + quoteText(box->box.title) + " " + quoteText(box->box.text));
        }
        std::string answer = "ok";
        for (size_t i = 3; i < step.tokens.size(); ++i) {
            const std::string& w = step.tokens[i].text;
            if (!iconNamed(w)) {
                answer = w;
            } else if (*iconNamed(w) != box->box.icon) {
                fail(step, "expected the message box " + quoteText(title) + " with the icon " + w +
                               ", found the icon " + iconName(box->box.icon));
            }
        }
        if (box->box.buttons == Buttons::Ok) {
            if (answer != "ok") fail(step, "the box has only OK");
            box->answer = Answer::Ok;
        } else {
            if (answer == "yes") {
                box->answer = Answer::Yes;
            } else if (answer == "no") {
                box->answer = Answer::No;
            } else {
                fail(step, "a Yes/No box must be answered yes or no");
            }
        }
    } else if (verb == "input") {
        requireCount(step, 4);
        const std::string& prompt = quoted(step, 1, "prompt");
        const std::string& title = quoted(step, 2, "title");
        auto* in = platform_.topInput();
        if (platform_.topBox()) fail(step, "expected the input box, found the message box " +
                                               quoteText(platform_.topBox()->box.title) + " " +
                                               quoteText(platform_.topBox()->box.text));
        if (!in) fail(step, "expected the input box " + quoteText(prompt) + ", but none is open");
        if (!textMatches(prompt, in->prompt) || !textMatches(title, in->title)) {
            fail(step, "expected the input box " + quoteText(prompt) + " " + quoteText(title) +
                           ", found " + quoteText(in->prompt) + " " + quoteText(in->title));
        }
        const Token& typed = step.tokens[3];
        if (!typed.quoted && typed.text != "cancel") fail(step, "type a quoted text or cancel");
        in->typed = typed.quoted ? typed.text : std::string();
    } else if (verb == "advance") {
        requireCount(step, 2);
        const int ms = integer(step, 1, "milliseconds");
        if (ms < 0) fail(step, "time does not run backwards");
        platform_.advance(ms);
    } else {
        fail(step, "unknown step " + verb);
    }
}

void Runner::expect(const Step& step) {
    const std::string& what = word(step, 1, "what to expect");
    GameState& state = game_->state();
    if (what == "state") {
        requireCount(step, 4);
        const StateVariable& v = variable(step, word(step, 2, "variable"));
        const Token& expected = step.tokens[3];
        bool ok = false;
        switch (v.type) {
            case StateVariable::Type::Flag: ok = expected.text == describe(v, state); break;
            case StateVariable::Type::Number: {
                char* end = nullptr;
                const double e = std::strtod(expected.text.c_str(), &end);
                ok = *end == '\0' && static_cast<float>(e) == v.number(state);
                break;
            }
            case StateVariable::Type::Text: ok = textMatches(expected.text, v.text(state)); break;
        }
        if (!ok) {
            fail(step, "expected " + word(step, 2, "") + " " +
                           (expected.quoted ? quoteText(expected.text) : expected.text) + ", found " +
                           describe(v, state));
        }
    } else if (what == "visible" || what == "hidden" || what == "enabled" ||
               what == "disabled") {
        requireCount(step, 4);
        Scene& scene = loadedScene(step, word(step, 2, "form"));
        const Control& c = control(step, scene, word(step, 3, "control"));
        const bool actual = (what == "visible" || what == "hidden") ? c.visible : c.enabled;
        const bool wanted = what == "visible" || what == "enabled";
        if (actual != wanted) {
            const char* found = (what == "visible" || what == "hidden")
                                    ? (actual ? "visible" : "hidden")
                                    : (actual ? "enabled" : "disabled");
            fail(step, "expected " + scene.form() + " " + c.name() + " " + what + ", found " + found);
        }
    } else if (what == "text") {
        requireCount(step, 5);
        Scene& scene = loadedScene(step, word(step, 2, "form"));
        const Control& c = control(step, scene, word(step, 3, "control"));
        const std::string& expected = quoted(step, 4, "text");
        if (!textMatches(expected, c.text)) {
            fail(step, "expected " + scene.form() + " " + c.name() + " text " + quoteText(expected) +
                           ", found " + quoteText(c.text));
        }
    } else if (what == "value") {
        requireCount(step, 5);
        Scene& scene = loadedScene(step, word(step, 2, "form"));
        const Control& c = control(step, scene, word(step, 3, "control"));
        const int expected = integer(step, 4, "value");
        if (c.value != expected) {
            fail(step, "expected " + scene.form() + " " + c.name() + " value " +
                           std::to_string(expected) + ", found " + std::to_string(c.value));
        }
    } else if (what == "left" || what == "top") {
        requireCount(step, 5);
        Scene& scene = loadedScene(step, word(step, 2, "form"));
        const Control& c = control(step, scene, word(step, 3, "control"));
        const int expected = integer(step, 4, "twips");
        const int actual = what == "left" ? c.rect.left : c.rect.top;
        if (actual != expected) {
            fail(step, "expected " + scene.form() + " " + c.name() + " " + what + " " +
                           std::to_string(expected) + ", found " + std::to_string(actual));
        }
    } else if (what == "open" || what == "closed" || what == "loaded" || what == "unloaded") {
        requireCount(step, 3);
        const std::string& form = word(step, 2, "form");
        Scene* scene = game_->findScene(form);
        const bool shown = scene && scene->isShown();
        const bool loaded = scene && scene->isLoaded();
        const bool ok = what == "open"     ? shown
                        : what == "closed" ? !shown
                        : what == "loaded" ? loaded
                                           : !loaded;
        if (!ok) {
            fail(step, "expected " + form + " " + what + ", found it " +
                           (shown ? "open" : loaded ? "loaded but hidden" : "not loaded"));
        }
    } else if (what == "sound" || what == "url") {
        requireCount(step, 3);
        const std::string& expected = quoted(step, 2, what == "sound" ? "command" : "address");
        const auto& log = what == "sound" ? platform_.mediaCommands() : platform_.openedUrls();
        size_t& seen = what == "sound" ? soundSeen_ : urlSeen_;
        for (size_t i = seen; i < log.size(); ++i) {
            if (textMatches(expected, log[i])) {
                seen = i + 1;
                return;
            }
        }
        std::string found;
        for (size_t i = seen; i < log.size(); ++i) found += (found.empty() ? "" : ", ") + quoteText(log[i]);
        fail(step, "expected " + what + " " + quoteText(expected) + ", found " +
                       (found.empty() ? "none" : found));
    } else if (what == "no-sound") {
        requireCount(step, 2);
        const auto& log = platform_.mediaCommands();
        if (soundSeen_ < log.size()) fail(step, "expected no sound, found " + quoteText(log[soundSeen_]));
    } else if (what == "subtitle") {
        requireCount(step, 4);
        const std::string& form = word(step, 2, "form");
        const std::string& expected = quoted(step, 3, "text");
        const auto& log = platform_.subtitles();
        for (size_t i = subtitleSeen_; i < log.size(); ++i) {
            if (log[i].form == form && textMatches(expected, log[i].words)) {
                subtitleSeen_ = i + 1;
                return;
            }
        }
        std::string found;
        for (size_t i = subtitleSeen_; i < log.size(); ++i) {
            found += (found.empty() ? "" : ", ") + log[i].form + " " + quoteText(log[i].words);
        }
        fail(step, "expected the subtitle " + form + " " + quoteText(expected) + ", found " +
                       (found.empty() ? "none" : found));
    } else if (what == "no-subtitle") {
        requireCount(step, 2);
        const auto& log = platform_.subtitles();
        if (subtitleSeen_ < log.size()) {
            fail(step, "expected no subtitle, found " + log[subtitleSeen_].form + " " +
                           quoteText(log[subtitleSeen_].words));
        }
    } else if (what == "prompt" || what == "no-prompt") {
        requireCount(step, 3);
        Scene& scene = loadedScene(step, word(step, 2, "form"));
        const bool showing = platform_.promptShowing(scene);
        if (showing != (what == "prompt")) {
            fail(step, "expected " + scene.form() + (showing ? " not" : "") + " to say " +
                           quoteText(std::string(kClickPromptText)) + (showing ? ", it does" : ", it does not"));
        }
    } else if (what == "file" || what == "no-file") {
        requireCount(step, what == "file" ? 4 : 3);
        const auto path = folder_ / toPortablePath(quoted(step, 2, "file name"));
        const auto content = readWholeFile(path);
        if (what == "no-file") {
            if (content) fail(step, "expected no file " + quoteText(step.tokens[2].text) + ", found one");
            return;
        }
        if (!content) fail(step, "expected the file " + quoteText(step.tokens[2].text) + ", found none");
        const std::string& expected = quoted(step, 3, "content");
        if (*content != expected) {
            fail(step, "expected " + quoteText(step.tokens[2].text) + " to hold " + quoteText(expected) +
                           ", found " + quoteText(*content));
        }
    } else if (what == "ended") {
        requireCount(step, 2);
        if (!platform_.ended()) fail(step, "expected the program to have ended, it runs");
    } else {
        expectOfKeyboard(step);
    }
}

void Runner::expectOfKeyboard(const Step& step) {
    const std::string& what = step.tokens[1].text;
    for (const KeyboardCheck& k : kKeyboardChecks) {
        if (k.what != what) continue;
        requireCount(step, 4);
        Scene& scene = loadedScene(step, word(step, 2, "form"));
        const Token& wanted = step.tokens[3];
        if (auto found = k.check(step, scene, wanted)) {
            fail(step, "expected " + scene.form() + " " + what + " " +
                           (wanted.quoted ? quoteText(wanted.text) : wanted.text) + ", found " +
                           *found);
        }
        return;
    }
    fail(step, "unknown expectation " + what);
}

namespace {

// A script's steps with every `include "PART"` replaced by the steps of that part, a file named
// relative to the including one: the long way to the boss is written once for the stories that
// share it.
std::vector<Step> readSteps(const std::filesystem::path& file, const std::string& shownAs,
                            int depth) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{0, "cannot read " + file.string(), shownAs};
    std::stringstream source;
    source << in.rdbuf();
    std::vector<Step> steps;
    try {
        steps = parseScript(source.str());
    } catch (const ParseError& e) {
        throw Failure{e.line, e.message, shownAs};
    }
    std::vector<Step> out;
    for (Step& step : steps) {
        step.file = shownAs;
        if (step.tokens[0].text != "include") {
            out.push_back(std::move(step));
            continue;
        }
        if (step.tokens.size() != 2 || !step.tokens[1].quoted) {
            throw Failure{step.line, "include \"PART\"", shownAs};
        }
        if (depth >= 8) throw Failure{step.line, "includes nested too deep", shownAs};
        const std::string name = step.tokens[1].text;
        for (Step& s : readSteps(file.parent_path() / name, name, depth + 1)) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

}  // namespace

RunResult runScriptFile(const std::filesystem::path& file) {
    std::vector<Step> steps;
    try {
        steps = readSteps(file, "", 0);
    } catch (const Failure& f) {
        return {false, f.line, f.message, f.file};
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kyrvo-walk-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {false, 0, "cannot make a temporary program folder", {}};
    const std::filesystem::path folder = pattern;
    RunResult result;
    {
        Runner runner(std::move(steps), folder);
        result = runner.run();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}

}  // namespace kyrvo::testing

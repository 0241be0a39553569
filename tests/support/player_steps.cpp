/*
 * Carries out the steps a player takes. act looks the first word up in kPlayerSteps and runs its
 * handler, and an unknown verb fails the step. Clicks and keys resolve an open window through the
 * runner state, require it to take input and tell the platform it was touched, then act on the
 * scene. ring moves the runner's shared ring stop across the named windows, while box and input
 * answer the dialog on top of the scripted platform by setting its answer or typed text.
 */
#include "support/player_steps.h"

#include <sstream>
#include <vector>

#include "core/focus_ring.h"
#include "core/keys.h"
#include "support/step_line.h"
#include "support/step_words.h"

namespace kyrvo::testing {

namespace {

// A visible, enabled control of a window that takes input, about to be clicked.
struct Clicked {
    Scene& scene;
    // The name is taken from the control found, as a string.
    std::string control;
};

// Three tokens; the window must be open, the control visible and enabled, and the window must take
// input.
Clicked clickable(RunnerState& s, const Step& step) {
    requireCount(step, 3);
    Scene& scene = s.openScene(step, word(step, 1, "form"));
    const Control& c = s.control(step, scene, word(step, 2, "control"));
    if (!c.visible) fail(step, scene.form() + " " + c.name() + " is hidden");
    if (!c.enabled) fail(step, scene.form() + " " + c.name() + " is disabled");
    s.requireTakesInput(step, scene);
    // The window is marked touched only after every check has passed.
    s.platform.touched(scene);
    return {scene, c.name()};
}

void click(RunnerState& s, const Step& step) {
    const Clicked c = clickable(s, step);
    c.scene.click(c.control);
}

void doubleClick(RunnerState& s, const Step& step) {
    const Clicked c = clickable(s, step);
    c.scene.doubleClick(c.control);
}

void clickAt(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    Scene& scene = s.openScene(step, word(step, 1, "form"));
    s.requireTakesInput(step, scene);
    s.platform.touched(scene);
    // A point on a control clicks it by name, without the visible and enabled checks click makes;
    // a point on no control clicks the window itself.
    const Control* c = scene.controlAt(integer(step, 2, "x"), integer(step, 3, "y"));
    if (c) {
        const std::string name = c->name();
        scene.click(name);
    } else {
        scene.clickWindow();
    }
}

void clickWindow(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    Scene& scene = s.openScene(step, word(step, 1, "form"));
    s.requireTakesInput(step, scene);
    s.platform.touched(scene);
    scene.clickWindow();
}

// Every key name, comma separated, for the message about an unknown key.
std::string keyNames() {
    std::string names;
    for (const KeyAction& k : keyActions()) {
        names += (names.empty() ? "" : ", ") + std::string(k.name);
    }
    return names;
}

void pressKey(RunnerState& s, const Step& step) {
    requireCount(step, 3);
    Scene& scene = s.openScene(step, word(step, 1, "form"));
    s.requireTakesInput(step, scene);
    // The key is looked up before touched, so an unknown key fails without touching the window.
    const KeyAction* key = keyNamed(word(step, 2, "key"));
    if (!key) fail(step, "unknown key " + step.tokens[2].text + "; the keys are " + keyNames());
    s.platform.touched(scene);
    key->press(scene);
}

// ring "FORM FORM..." Tab|Shift+Tab|Return [TIMES]: the keyboard's ring through the windows named,
// in the order the desktop goes round them (the window in front, then the inventory). Return
// presses what the ring stands on, or is the key of the window itself when on no control.
void ringKey(RunnerState& s, const Step& step) {
    if (step.tokens.size() != 3 && step.tokens.size() != 4) {
        fail(step, "ring \"FORM FORM...\" Tab|Shift+Tab|Return [TIMES]");
    }
    // TIMES defaults to 1 when the fourth token is absent, and must be at least 1.
    const int times = step.tokens.size() == 4 ? integer(step, 3, "times") : 1;
    if (times < 1) fail(step, "a key is pressed at least once");
    std::vector<Scene*> windows;
    std::istringstream forms(quoted(step, 1, "forms"));
    // Each named window must be open and take input; windows are collected in the order written,
    // which is the order the ring goes round them.
    for (std::string form; forms >> form;) {
        Scene& scene = s.openScene(step, form);
        s.requireTakesInput(step, scene);
        s.platform.touched(scene);
        windows.push_back(&scene);
    }
    const std::string& key = word(step, 2, "key");
    if (key == "Tab" || key == "Shift+Tab") {
        for (int i = 0; i < times; ++i) {
            // Each press steps one stop from s.ring, forward for Tab and back for Shift+Tab, and
            // focuses the new stop.
            const auto next = stepRing(windows, s.ring, key == "Tab" ? 1 : -1);
            // When stepRing gives no stop, the remaining presses are dropped and the ring stays
            // where it last was.
            if (!next) return;
            s.ring = *next;
            focusStop(windows, *next);
        }
    } else if (times != 1) {
        fail(step, "only Tab and Shift+Tab are pressed several times in one step");
    } else if (key == "Return") {
        // Return presses the control the ring stands on; on no control it presses the window's own
        // Return key, and only while that window is loaded.
        if (!s.ring.control.empty()) {
            pressStop(s.ring);
        } else if (s.ring.scene && s.ring.scene->isLoaded()) {
            keyNamed("Return")->press(*s.ring.scene);
        }
    } else {
        fail(step, "a ring takes Tab, Shift+Tab or Return");
    }
}

// box "TITLE" "TEXT" [ok|yes|no] [ICON]: the box in front is the one named, and is answered.
void answerBox(RunnerState& s, const Step& step) {
    // Title and text are required; answer and icon words are optional, up to five tokens.
    if (step.tokens.size() < 3 || step.tokens.size() > 5) {
        fail(step, "box \"TITLE\" \"TEXT\" [ok|yes|no] [none|information|exclamation|critical]");
    }
    const std::string& title = quoted(step, 1, "title");
    const std::string& text = quoted(step, 2, "text");
    ScriptedPlatform& platform = s.platform;
    auto* box = platform.topBox();
    // An input box on top gets its own message instead of the bare "no box is open".
    if (!box && platform.topInput()) {
        fail(step, "expected a message box, found the input box " +
                       quoteText(platform.topInput()->prompt));
    }
    if (!box)
        fail(step, "expected the message box " + quoteText(title) + " " + quoteText(text) +
                       ", but no box is open");
    // A box waiting behind a modal window cannot be answered yet.
    if (platform.topWait() == ScriptedPlatform::WaitKind::Modal) {
        fail(step, "the message box " + quoteText(box->box.title) +
                       " waits behind the modal window " + platform.topModal()->form());
    }
    if (!textMatches(title, box->box.title) || !textMatches(text, box->box.text)) {
        fail(step, "expected the message box " + quoteText(title) + " " + quoteText(text) +
                       ", found " + quoteText(box->box.title) + " " + quoteText(box->box.text));
    }
    std::string answer = answerWord(Answer::Ok);
    // Extra words that name an icon are checked against the box's icon; any other word becomes the
    // answer, which defaults to ok. For example, `yes information` answers yes and requires the
    // information icon.
    for (size_t i = 3; i < step.tokens.size(); ++i) {
        const std::string& w = step.tokens[i].text;
        const auto icon = iconNamed(w);
        if (!icon) {
            answer = w;
        } else if (*icon != box->box.icon) {
            fail(step, "expected the message box " + quoteText(title) + " with the icon " + w +
                           ", found the icon " + iconWord(box->box.icon));
        }
    }
    const auto pressed = answerNamed(answer);
    // An OK box takes only ok and any other box only yes or no; an answer word answerNamed does
    // not know fails either check.
    if (box->box.buttons == Buttons::Ok) {
        if (pressed != Answer::Ok) fail(step, "the box has only OK");
    } else if (pressed != Answer::Yes && pressed != Answer::No) {
        fail(step, "a Yes/No box must be answered yes or no");
    }
    box->answer = *pressed;
}

// input "PROMPT" "TITLE" "TYPED"|cancel
void answerInput(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    const std::string& prompt = quoted(step, 1, "prompt");
    const std::string& title = quoted(step, 2, "title");
    ScriptedPlatform& platform = s.platform;
    auto* in = platform.topInput();
    // A message box on top fails the step even when an input box is also open.
    if (platform.topBox())
        fail(step, "expected the input box, found the message box " +
                       quoteText(platform.topBox()->box.title) + " " +
                       quoteText(platform.topBox()->box.text));
    if (!in) fail(step, "expected the input box " + quoteText(prompt) + ", but none is open");
    if (!textMatches(prompt, in->prompt) || !textMatches(title, in->title)) {
        fail(step, "expected the input box " + quoteText(prompt) + " " + quoteText(title) +
                       ", found " + quoteText(in->prompt) + " " + quoteText(in->title));
    }
    const Token& typed = step.tokens[3];
    // The typed value must be quoted text or the cancel word.
    if (!typed.quoted && typed.text != kCancelWord) fail(step, "type a quoted text or cancel");
    // Cancel is stored as an empty typed text.
    in->typed = typed.quoted ? typed.text : std::string();
}

void advance(RunnerState& s, const Step& step) {
    requireCount(step, 2);
    const int ms = integer(step, 1, "milliseconds");
    // Zero is allowed, and negative time fails.
    if (ms < 0) fail(step, "time does not run backwards");
    s.platform.advance(ms);
}

const StepKind kPlayerSteps[] = {
    {verb::kClick, click},     {verb::kDoubleClick, doubleClick},
    {verb::kClickAt, clickAt}, {verb::kClickWindow, clickWindow},
    {verb::kKey, pressKey},    {verb::kRing, ringKey},
    {verb::kBox, answerBox},   {verb::kInput, answerInput},
    {verb::kAdvance, advance},
};

}  // namespace

void act(RunnerState& state, const Step& step) {
    const std::string& verb = step.tokens[0].text;
    for (const StepKind& k : kPlayerSteps) {
        // The first table entry whose word equals the verb handles the step.
        if (k.word == verb) return k.handle(state, step);
    }
    fail(step, "unknown step " + verb);
}

}  // namespace kyrvo::testing

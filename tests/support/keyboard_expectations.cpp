// What the keyboard shows in a window: `expect WHAT FORM WANTED`, for the outlined hotspots, the
// hotspot Tab moved to and the map's marks of new places.
#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/focus_ring.h"
#include "core/hotspot_guide.h"
#include "support/expectations.h"
#include "support/step_words.h"

namespace kyrvo::testing {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// Each check answers what it found when that is not what was wanted.
using KeyboardCheck = std::optional<std::string> (*)(const Step& step, Scene& scene,
                                                     const Token& wanted);

// The outlined hotspots in Tab order, as one quoted list of names ("" while none).
std::optional<std::string> hotspots(const Step& step, Scene& scene, const Token& wanted) {
    if (!wanted.quoted) fail(step, "expect hotspots FORM \"NAME NAME ...\"");
    std::vector<std::string> names;
    for (const Hotspot& h : outlinedHotspots(scene)) names.push_back(h.control->name());
    std::istringstream in(wanted.text);
    std::vector<std::string> expected{std::istream_iterator<std::string>(in), {}};
    if (names == expected) return std::nullopt;
    return quoteText(joined(names));
}

// The hotspot Tab moved to, or none.
std::optional<std::string> focus(const Step&, Scene& scene, const Token& wanted) {
    const auto focused = focusedHotspot(scene);
    const std::string found = focused ? focused->control->name() : "none";
    if (found == wanted.text) return std::nullopt;
    return found;
}

std::optional<std::string> markedNew(const Step&, Scene& scene, const Token& wanted) {
    const auto marks = scene.newMarks();
    if (std::find(marks.begin(), marks.end(), wanted.text) != marks.end()) return std::nullopt;
    return "new: " + (marks.empty() ? std::string("none") : joined(marks));
}

std::optional<std::string> notMarkedNew(const Step&, Scene& scene, const Token& wanted) {
    const auto marks = scene.newMarks();
    if (std::find(marks.begin(), marks.end(), wanted.text) == marks.end()) return std::nullopt;
    return "it marked new";
}

template <KeyboardCheck check>
void keyboard(RunnerState& s, const Step& step) {
    const std::string& what = step.tokens[1].text;
    requireCount(step, 4);
    Scene& scene = s.loadedScene(step, word(step, 2, "form"));
    const Token& wanted = step.tokens[3];
    if (auto found = check(step, scene, wanted)) {
        fail(step, "expected " + scene.form() + " " + what + " " +
                       (wanted.quoted ? quoteText(wanted.text) : wanted.text) + ", found " +
                       *found);
    }
}

// expect ring FORM CONTROL|none: where the keyboard's ring stands (`none`: on the window itself).
void ringStands(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    const std::string& form = word(step, 2, "form");
    const std::string& control = word(step, 3, "control");
    const std::string wanted = control == "none" ? std::string() : control;
    const RingStop& at = s.ring;
    if (at.scene && at.scene->form() == form && at.control == wanted) return;
    const std::string found =
        at.scene ? at.scene->form() + " " + (at.control.empty() ? "none" : at.control) : "nothing";
    fail(step, "expected the ring on " + form + " " + control + ", found " + found);
}

// expect stops "FORM FORM..." "FORM.CONTROL FORM.CONTROL ...": the ring's stops through the
// windows named, in the order Tab visits them.
void ringStopsAre(RunnerState& s, const Step& step) {
    requireCount(step, 4);
    std::vector<Scene*> windows;
    std::istringstream forms(quoted(step, 2, "forms"));
    for (std::string form; forms >> form;) windows.push_back(&s.loadedScene(step, form));
    std::vector<std::string> names;
    for (const RingStop& stop : ringStops(windows)) {
        names.push_back(stop.scene->form() + "." + stop.control);
    }
    std::istringstream in(quoted(step, 3, "stops"));
    const std::vector<std::string> expected{std::istream_iterator<std::string>(in), {}};
    if (names != expected)
        fail(step, "expected the stops " + quoteText(joined(expected)) + ", found " +
                       quoteText(joined(names)));
}

const StepKind kKeyboardExpectations[] = {
    {"stops", ringStopsAre},    {"ring", ringStands},         {"hotspots", keyboard<hotspots>},
    {"focus", keyboard<focus>}, {"new", keyboard<markedNew>}, {"not-new", keyboard<notMarkedNew>},
};

}  // namespace

std::span<const StepKind> keyboardExpectations() {
    return kKeyboardExpectations;
}

}  // namespace kyrvo::testing

#include "story/location.h"

#include "core/game.h"
#include "core/sound.h"
#include "story/spoken_lines.h"
#include "story/windows.h"

namespace kyrvo {

void Location::lookAt(const std::string& text, std::string_view title) {
    message(text, std::string(title));
}

namespace {
// Whether or not the recording is there or can be heard: a player without sound must not
// miss what is said. A new line speaks over the last one, so its words go even where the box
// says this one.
void showSubtitle(Scene& scene, Platform& platform, Sound spoken, std::string_view boxText) {
    const std::string_view recording = sounds::nameOf(spoken);
    if (auto subtitle = speech::subtitleFor(recording, boxText)) {
        platform.subtitle(scene, subtitle->words, subtitle->ms);
    } else if (speech::lineOf(recording)) {
        platform.subtitle(scene, {}, 0);
    }
}
}  // namespace

void Location::say(Sound spoken, const std::string& speaker, const std::string& line) {
    sound().play(spoken);
    showSubtitle(*this, platform(), spoken, line);
    message(line, speaker);
}

void Location::speak(Sound spoken) {
    sound().play(spoken);
    showSubtitle(*this, platform(), spoken, {});
}

void Location::hideTaken(std::span<const Thing> things) {
    for (const Thing& t : things) {
        if (t.taken(state())) setVisible(t.control, false);
    }
}

void Location::take(const Thing& thing) {
    setVisible(thing.control, false);
    thing.taken(state()) = true;
    if (thing.held) thing.held(state()) = true;
}

const Thing* Location::thingAt(std::span<const Thing> things, std::string_view control) {
    for (const Thing& t : things) {
        if (t.control == control) return &t;
    }
    return nullptr;
}

void Location::goToMap() {
    goTo(windows::kMap);
}

}  // namespace kyrvo

#include "story/location.h"

#include "core/game.h"
#include "core/sound.h"
#include "town/map.h"

namespace kyrvo {

void Location::lookAt(const std::string& text, std::string_view title) {
    message(text, std::string(title));
}

void Location::say(std::string_view soundFile, const std::string& speaker,
                   const std::string& line) {
    sound().play(soundFile);
    message(line, speaker);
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

void Location::goToMap() { goTo(game().scene<Map>()); }

}  // namespace kyrvo

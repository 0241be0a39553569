#pragma once
// The base of every location: the few things the player does everywhere, written once and named
// for what the player sees.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/scene.h"
#include "core/translate.h"
#include "story/flags.h"
#include "story/sounds.h"

namespace kyrvo {

// Something lying in a location that the player can take or buy once per game: its picture goes
// away for good and, where it becomes an item, the player holds it.
struct Thing {
    std::string_view control;
    FlagOf taken;           // hides the picture on every later visit
    FlagOf held = nullptr;  // the item in the inventory, where taking gives one
};

// The title of a look-at box.
inline constexpr std::string_view kLookTitle = N_("Co to je?");

class Location : public Scene {
  protected:
    using Scene::Scene;

    // A description of what the player looks at.
    void lookAt(const std::string& text, std::string_view title = kLookTitle);
    // A character speaks: the recording starts, and the line stays up while it plays. Where
    // the box shows other words than the voice says, the spoken ones come as a subtitle.
    void say(Sound spoken, const std::string& speaker, const std::string& line);
    // A character speaks without a box: the recording starts, its words come as a subtitle.
    void speak(Sound spoken);

    // On load: things already taken stay gone.
    void hideTaken(std::span<const Thing> things);
    // The player takes a thing: its picture goes, it counts as taken, the item is held.
    void take(const Thing& thing);
    // The thing lying at a control, or nullptr.
    static const Thing* thingAt(std::span<const Thing> things, std::string_view control);

    // Every exit of the town leads to the map.
    void goToMap();
};

}  // namespace kyrvo

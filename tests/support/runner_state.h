#pragma once
// What the steps of a script act on and look at: the program folder, the scripted platform and
// the game on it, and how far the logs of sounds, addresses and subtitles have been matched.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/focus_ring.h"
#include "core/game.h"
#include "support/script.h"
#include "support/scripted_platform.h"

namespace kyrvo::testing {

struct RunnerState {
    const std::filesystem::path& folder;
    ScriptedPlatform& platform;
    Game& game;
    size_t soundSeen = 0;
    size_t urlSeen = 0;
    size_t subtitleSeen = 0;
    size_t lineSeen = 0;
    // Where the keyboard's ring through the windows stands (`ring` steps).
    RingStop ring{};

    // FORM's window, which must be loaded (and for `open`, shown); the step fails otherwise.
    Scene& loadedScene(const Step& step, const std::string& form);
    Scene& openScene(const Step& step, const std::string& form);
    const Control& control(const Step& step, Scene& scene, const std::string& name);
    // The player can act in the window: no box waits, nor a modal window other than it.
    void requireTakesInput(const Step& step, Scene& scene);

  private:
    void requireNoDialog(const Step& step);
};

// The handler of one kind of step, looked up by its word in a table.
using StepHandler = void (*)(RunnerState& state, const Step& step);

struct StepKind {
    std::string_view word;
    StepHandler handle;
};

}  // namespace kyrvo::testing

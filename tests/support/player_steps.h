#pragma once
// The steps that act as the player: `click`, `dblclick`, `click-at`, `click-window`, `key`,
// `box`, `input` and `advance`.

#include "support/runner_state.h"

namespace kyrvo::testing {

// Plays the step; an unknown verb fails it.
void act(RunnerState& state, const Step& step);

}  // namespace kyrvo::testing

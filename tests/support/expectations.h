#pragma once
// The steps that check what the player sees: `expect WHAT ...`.

#include <span>

#include "support/runner_state.h"

namespace kyrvo::testing {

// Checks the expectation; an unknown one fails the step.
void expect(RunnerState& state, const Step& step);

// The expectations by their second word, in three groups: the game's state, windows, controls
// and files; what the game issued (sounds, addresses, subtitles, its prompt); what the keyboard
// shows.
std::span<const StepKind> stateExpectations();
std::span<const StepKind> issuedExpectations();
std::span<const StepKind> keyboardExpectations();

}  // namespace kyrvo::testing

#pragma once
// The steps that prepare the program folder and the game before it starts: `file`, `delete`,
// `assets all`, `video-length`, `clock` and `set state` (which may also come later).

#include "support/runner_state.h"

namespace kyrvo::testing {

// The handler of a preparation step, or nullptr when the step is none.
StepHandler preparationFor(const Step& step);

}  // namespace kyrvo::testing

#pragma once
// What the player can do where the game waits: answer the box in front, type into the input
// box, click what a click can reach (holding what the rules offer), double-click, press Escape,
// or let time pass.

#include <vector>

#include "game_run.h"
#include "screen.h"

namespace kyrvo::explore {

std::vector<Action> offeredActions(GameRun& run, const Screen& screen, const Rules& rules);

}  // namespace kyrvo::explore

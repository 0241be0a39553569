#pragma once
// The text a situation is told apart by (tools/explorer/README.md, "What a situation is"), a
// cheaper look that changes whenever it may, and the filter of changes that tell nothing.

#include <map>
#include <string>
#include <vector>

#include "game_run.h"
#include "screen.h"

namespace kyrvo::explore {

class SituationText {
  public:
    explicit SituationText(const Rules& rules) : rules_(rules) {}

    // The game state, what the game waits for and was told, every window that can be seen with
    // what differs from its design, and the private values of the rules.
    std::string key(GameRun& run, const Screen& screen);
    // The state's flags and numbers, the platform's count of changes and the private values:
    // whenever the key may have changed, this has.
    std::string quickLook(GameRun& run);
    // Whether a change of the control shows only what the rules leave out of the situation
    // (the clock, the title, the spinner, the wall).
    bool unimportant(const Scene& scene, const Control& control);

  private:
    const Rules& rules_;
    std::vector<bool> counted_;  // per state variable: part of the situation
    std::map<const Control*, std::string> looks_;
};

}  // namespace kyrvo::explore

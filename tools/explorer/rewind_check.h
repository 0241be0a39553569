#pragma once
// Whether every step that loses the game is told and can be taken back: at each transition from
// a live situation into one that is not (a dead end, or a way into a death), the game must have
// said so at once where a dead end begins, and F9 pressed right after it must lead back to
// exactly the situation before.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis.h"
#include "graph.h"
#include "replay.h"

namespace kyrvo::explore {

struct RewindCheck {
    bool ran = false;
    std::size_t losing = 0;  // transitions from a live situation into one that is not
    std::size_t intoDeadEnds = 0;
    std::size_t told = 0;    // of those into a dead end, told at once
    std::size_t warned = 0;  // of those into a dead end, warned of by F1 before
    std::size_t back = 0;    // F9 led back to exactly the situation before
    std::size_t silent = 0;  // clicks that changed and showed nothing (found by the search)
    struct Wrong {
        std::uint32_t situation;  // where the losing step was taken
        std::string why;
    };
    std::size_t wrongCount = 0;
    std::vector<Wrong> wrong;  // the first few
};

// `silentClicks`: what the search found of clicks that answered nothing.
RewindCheck checkRewinds(Replayer& replayer, const Graph& g, const Analysis& a,
                         const std::vector<std::string>& silentClicks);
std::string rewindReport(const Graph& g, const RewindCheck& c);

}  // namespace kyrvo::explore

#pragma once
// Whether the game's hints tell the truth: at every situation where the game waits, their
// verdict "can still be won" must be the search's own (live or dead end), and where it can, the
// step they name must be one the victory still needs and that some way to the victory does next.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis.h"
#include "graph.h"
#include "model.h"

namespace kyrvo::explore {

struct HintCheck {
    bool ran = false;
    std::size_t live = 0, deadEnds = 0;  // situations checked
    std::size_t steps = 0;               // live ones whose named step was checked
    struct Wrong {
        std::uint32_t situation;
        std::string why;
    };
    std::size_t wrongCount = 0;
    std::vector<Wrong> wrong;  // the nearest few
};

HintCheck checkHints(const Graph& g, const Analysis& a, const Rules& rules);
std::string hintReport(const Graph& g, const HintCheck& c);

}  // namespace kyrvo::explore

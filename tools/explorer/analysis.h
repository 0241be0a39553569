#pragma once
// What the transitions found tell about the story: the endings and the shortest way to each,
// the situations from which the victory can still be reached, the dead ends (the game goes on
// but the victory is out of reach) grouped by the action that caused them, and which story
// steps must come before which.

#include <cstdint>
#include <string>
#include <vector>

#include "graph.h"
#include "model.h"

namespace kyrvo::explore {

struct Ending {
    Status kind;
    std::string name;        // the last box answered before it
    std::size_t situations;  // situations of this ending
    std::uint32_t nearest;   // the one with the shortest way
};

struct DeadEndCause {
    std::string cause;        // the action, with the items in hand where they made it
    std::size_t transitions;  // how often the search saw it lead into a dead end
    std::uint32_t from;       // the nearest situation where it does,
    std::uint32_t action;     // with this action
};

// One story step: the flags that become true together, the first taking, buying, combining or
// revealing of a thing.
struct Step {
    std::vector<std::string> variables;  // "Form3.obj_klic"
    std::string label;
    bool required = false;           // no victory without it
    std::vector<std::size_t> after;  // the steps that must come just before it
};

// Failures alike (the same kind and message), with the nearest place they happen.
struct FailureGroup {
    Failure::Kind kind;
    std::string message;
    std::size_t count;
    std::uint32_t from;
    std::uint32_t action;
};

struct Analysis {
    bool seeksVictory = true;       // the story; the menu's search looks for failures only
    std::uint32_t victory = kNone;  // the victory with the shortest way
    std::vector<Ending> endings;
    std::size_t live = 0;  // situations from which the victory can be reached
    std::size_t deadEndSituations = 0;
    std::vector<DeadEndCause> deadEnds;
    std::vector<FailureGroup> failures;
    std::vector<Step> steps;
    std::vector<std::size_t> victoryAfter;  // the steps that must come just before the victory
    std::vector<char> isLive, isDeadEnd;    // per situation
};

Analysis analyse(const Graph& graph, const Rules& rules);

}  // namespace kyrvo::explore

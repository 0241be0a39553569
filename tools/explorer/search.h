#pragma once
// The search over the player's actions. The game cannot be copied, so the search keeps one game
// running and plays on in it: from each situation it tries the next untried action; where every
// action has been tried it walks along known transitions to the nearest situation that still has
// untried ones; where none can be reached (the story only goes forward) it starts a fresh game
// and replays the way to the untried situation nearest to the start. Afterwards the shortest
// ways are computed over all transitions found, breadth first.

#include <cstddef>
#include <filesystem>

#include "graph.h"
#include "model.h"

namespace kyrvo::explore {

struct Limits {
    std::size_t maxSituations = 0;  // 0: no limit
    double maxSeconds = 0;          // 0: no limit
    bool progress = false;          // a line on stderr now and then
};

struct SearchStats {
    std::size_t replays = 0;       // fresh games started
    std::size_t actions = 0;       // actions played, replays included
    std::size_t inconsistent = 0;  // a known transition that led elsewhere when played again
    double seconds = 0;
    bool complete = true;  // every action of every situation found was tried
};

class Replayer;

// Plays the games of the search with the replayer (whose rules and program folder it has).
SearchStats search(Replayer& replayer, Graph& graph, const Limits& limits);
// The same with a replayer of its own.
SearchStats search(const Rules& rules, const std::filesystem::path& folder, Graph& graph,
                   const Limits& limits);

}  // namespace kyrvo::explore

#pragma once
// The explorer's findings as text for people, as JSON for tools, and the puzzle map as a
// Graphviz chart; and any way it names as a walkthrough script.

#include <filesystem>
#include <string>
#include <vector>

#include "analysis.h"
#include "graph.h"
#include "search.h"

namespace kyrvo::explore {

// A way the report names: to an ending, into a dead end, to a failure.
struct NamedWay {
    std::string name;   // "victory", "ending-2", "dead-end-3", "failure-1"
    std::string title;  // what it leads to
    std::vector<std::uint32_t> actions;
    std::string expectation;  // the walkthrough's closing check, if any
};

std::vector<NamedWay> namedWays(const Graph& g, const Analysis& a);

std::string textReport(const Graph& g, const Analysis& a, const SearchStats& s,
                       const std::vector<NamedWay>& ways);
std::string jsonReport(const Graph& g, const Analysis& a, const SearchStats& s,
                       const std::vector<NamedWay>& ways);
std::string puzzleMap(const Analysis& a);

// The dead-end causes as the reviewed list holds them, one a line.
std::vector<std::string> deadEndCauses(const Analysis& a);

}  // namespace kyrvo::explore

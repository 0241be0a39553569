#pragma once
// A way the report names, written as a walkthrough script the runner passes: the lines the
// replayer wrote while playing it, its expectation, and the fewest closing steps that lead out
// of a box or a modal window still waiting at its end.

#include <string>

#include "graph.h"
#include "replay.h"
#include "report.h"

namespace kyrvo::explore {

std::string walkthrough(Replayer& replayer, const Graph& g, const NamedWay& w);

}  // namespace kyrvo::explore

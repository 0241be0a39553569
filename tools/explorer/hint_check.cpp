/*
 * Compares the hint the search recorded at each situation with what the analysis found. Every
 * playing situation that is live or a dead end must carry a matching verdict. Live ones whose
 * verdict is "can be won" are grouped by the step flags their hint names. For each group, walks
 * over the adjacency find where the named step is already done, is not needed, or is not the next
 * step on any way to the victory. All wrong hints are counted, but only the five with the shortest
 * ways are kept.
 */
#include "hint_check.h"

#include <algorithm>
#include <map>

#include "adjacency.h"

namespace kyrvo::explore {

namespace {

const char* verdictName(HintSeen::Verdict v) {
    switch (v) {
        case HintSeen::Verdict::Winnable:
            return "can be won";
        case HintSeen::Verdict::Won:
            return "won";
        case HintSeen::Verdict::Lost:
            return "lost";
        case HintSeen::Verdict::None:
            break;
    }
    return "no verdict";
}

}  // namespace

HintCheck checkHints(const Graph& g, const Analysis& a, const Rules& rules) {
    HintCheck c;
    if (!rules.hint || !a.seeksVictory) return c;
    c.ran = true;
    const std::size_t n = g.nodes.size();
    const Adjacency adj(g);
    // Whether the transition e out of u sets one of the flags.
    auto sets = [&](std::uint32_t u, std::uint32_t e, std::uint64_t flags) {
        // True when a flag in the mask is off at u and on at the target. A flag already set, or
        // cleared by the move, does not count.
        return (~g.nodes[u].flags & g.nodes[adj.to[e]].flags & flags) != 0;
    };
    std::vector<std::uint32_t> victories;
    for (std::uint32_t u = 0; u < n; ++u) {
        if (g.nodes[u].status == Status::Victory) victories.push_back(u);
    }
    auto wrong = [&](std::uint32_t u, std::string why) {
        ++c.wrongCount;
        c.wrong.push_back({u, std::move(why)});
    };

    // The verdicts, and the live situations grouped by the step named there.
    std::map<std::uint64_t, std::vector<std::uint32_t>> byStep;
    for (std::uint32_t u = 0; u < n; ++u) {
        const Node& node = g.nodes[u];
        if (node.status != Status::Playing) continue;
        const bool live = a.isLive[u];
        if (!live && !a.isDeadEnd[u]) continue;  // a run of boxes into a death
        (live ? c.live : c.deadEnds) += 1;
        const HintSeen::Verdict v = node.hint.verdict;
        const bool saysLive = v == HintSeen::Verdict::Winnable || v == HintSeen::Verdict::Won;
        // Won and Winnable both count as live. None or Lost on a live situation, or a live verdict
        // at a dead end, is wrong.
        if (saysLive != live) {
            wrong(u, std::string("the hint says ") + verdictName(v) + ", the search " +
                         (live ? "can still win" : "finds a dead end"));
        } else if (v == HintSeen::Verdict::Winnable) {
            byStep[node.hint.step].push_back(u);
        }
    }

    for (const auto& [step, situations] : byStep) {
        // Ways that set no flag of any step before the named one.
        std::vector<std::uint32_t> seeds;
        // A step of 0 names no flags, so the seeds are the victories themselves.
        if (step == 0) {
            seeds = victories;
        } else {
            // Otherwise the seeds are the situations with a transition that sets a flag of the
            // step and lands in a live situation.
            for (std::uint32_t u = 0; u < n; ++u) {
                for (std::uint32_t e = adj.start[u]; e < adj.start[u + 1]; ++e) {
                    if (sets(u, e, step) && a.isLive[adj.to[e]]) {
                        seeds.push_back(u);
                        break;
                    }
                }
            }
        }
        // next marks the situations from which a seed is reached over transitions that set none of
        // the hint flags, so that the named step is the first hint step done on that way.
        const std::vector<char> next = reachingOver(
            adj, seeds, n,
            [&](std::uint32_t u, std::uint32_t e) { return !sets(u, e, rules.hintFlags); });
        // Where the victory can be reached without ever doing the step, it is not needed.
        std::vector<char> without;
        if (step != 0) {
            without = reachingOver(adj, victories, n, [&](std::uint32_t u, std::uint32_t e) {
                return !sets(u, e, step);
            });
        }
        for (std::uint32_t u : situations) {
            ++c.steps;
            // Any flag of the named step already set counts as done.
            if (g.nodes[u].flags & step) {
                wrong(u, "the hint names a step already done");
            } else if (step != 0 && without[u]) {
                wrong(u, "the hint names a step the victory does not need");
            } else if (!next[u]) {
                wrong(u, "no way to the victory does the step the hint names next");
            }
        }
    }
    // Sorting by depth before cutting to five keeps the wrong hints with the shortest ways.
    std::sort(c.wrong.begin(), c.wrong.end(), [&](const auto& x, const auto& y) {
        return g.nodes[x.situation].depth < g.nodes[y.situation].depth;
    });
    if (c.wrong.size() > 5) c.wrong.resize(5);
    return c;
}

std::string hintReport(const Graph& g, const HintCheck& c) {
    if (!c.ran) return {};
    std::string out = "hints: " + std::to_string(c.live) + " live situations and " +
                      std::to_string(c.deadEnds) + " dead ends checked, the step named at " +
                      std::to_string(c.steps) + "; " + std::to_string(c.wrongCount) + " wrong\n";
    for (const auto& w : c.wrong) {
        out += "  wrong hint: " + w.why + "; the way there:";
        for (std::uint32_t id : g.way(w.situation)) out += "\n    " + g.strings[id];
        out += "\n";
    }
    return out;
}

}  // namespace kyrvo::explore

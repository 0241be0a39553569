/*
 * Analyses the explored graph of game situations. It groups the situations that end the game by
 * kind and by the card they show, and marks live situations, from which a victory can still be
 * reached. It also marks dead ends: situations still playing with no victory ahead, from which
 * play can nevertheless go on for ever. It names the actions that lead from a live situation into
 * a dead end, and groups the failures. It then turns the flags the story sets into steps, with the
 * order in which they must happen. Everything goes into one returned Analysis, built over a single
 * Adjacency of the tried, successful transitions.
 */
#include "analysis.h"

#include <algorithm>
#include <map>

#include "adjacency.h"

namespace kyrvo::explore {

namespace {

// Situations that lie on a cycle of two or more situations: from them the player can go on
// playing for ever (the map and its places), unlike a run of boxes that ends in death.
std::vector<char> onCycles(const Adjacency& a, std::size_t n) {
    // Tarjan's strongly connected components, without recursion.
    std::vector<std::uint32_t> index(n, kNone), low(n, 0), stack, comp;
    // index stays kNone until a situation is visited. The explicit call stack stands in for
    // recursion so that long chains of situations cannot overflow the native stack.
    std::vector<char> onStack(n, 0), cyc(n, 0);
    // Each frame keeps the next forward edge to try, so a situation resumes where it left off when
    // a child's search returns.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> call;  // node, next edge
    std::uint32_t counter = 0;
    for (std::uint32_t root = 0; root < n; ++root) {
        if (index[root] != kNone) continue;
        call.push_back({root, a.start[root]});
        index[root] = low[root] = counter++;
        stack.push_back(root);
        onStack[root] = 1;
        while (!call.empty()) {
            auto& [u, e] = call.back();
            if (e < a.start[u + 1]) {
                // The post-increment advances the frame's own edge counter through the reference
                // before any push can move the frame.
                const std::uint32_t v = a.to[e++];
                if (index[v] == kNone) {
                    index[v] = low[v] = counter++;
                    stack.push_back(v);
                    onStack[v] = 1;
                    call.push_back({v, a.start[v]});
                } else if (onStack[v]) {
                    // Only an edge to a situation still on the stack lowers the low link; edges
                    // into components already finished are ignored.
                    low[u] = std::min(low[u], index[v]);
                }
                continue;
            }
            const std::uint32_t done = u;
            call.pop_back();
            if (!call.empty()) low[call.back().first] = std::min(low[call.back().first], low[done]);
            // Only the first situation of a component keeps low equal to its index; it pops its
            // whole component off the stack.
            if (low[done] != index[done]) continue;
            comp.clear();
            std::uint32_t w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[w] = 0;
                comp.push_back(w);
            } while (w != done);
            // A component of one situation is left out even if it leads back to itself, so a box
            // that only repeats does not count as endless play.
            if (comp.size() > 1) {
                for (std::uint32_t c : comp) cyc[c] = 1;
            }
        }
    }
    return cyc;
}

// For example, a death with no box text is named "the game-over card". A quit is named alike
// whatever box it had.
std::string endingName(const Graph& g, const Node& n) {
    const std::string& box = g.strings[n.ending];
    if (n.status == Status::Victory) return "the victory card, after \"" + box + "\"";
    if (n.status == Status::Ended) return "the program quit";
    return box.empty() ? "the game-over card" : "the game-over card, after \"" + box + "\"";
}

}  // namespace

Analysis analyse(const Graph& g, const Rules& rules) {
    Analysis out;
    out.seeksVictory = rules.seeksVictory;
    const std::size_t n = g.nodes.size();
    // The steps below take node 0 as the start, so an empty graph returns the defaults.
    if (n == 0) return out;
    const Adjacency adj(g);

    // Endings, each with its nearest situation.
    std::map<std::pair<int, std::string>, std::size_t> endingAt;
    std::vector<std::uint32_t> victories;
    for (std::uint32_t u = 0; u < n; ++u) {
        const Node& node = g.nodes[u];
        if (node.status != Status::Victory && node.status != Status::Death &&
            node.status != Status::Ended) {
            continue;
        }
        if (node.status == Status::Victory) {
            victories.push_back(u);
            if (out.victory == kNone || node.depth < g.nodes[out.victory].depth) out.victory = u;
        }
        const auto key = std::make_pair(static_cast<int>(node.status), endingName(g, node));
        auto [it, added] = endingAt.try_emplace(key, out.endings.size());
        // A new ending starts at zero situations with its first situation as nearest. The lines
        // below count it and keep the shallowest.
        if (added) out.endings.push_back({node.status, key.second, 0, u});
        Ending& e = out.endings[it->second];
        ++e.situations;
        if (node.depth < g.nodes[e.nearest].depth) e.nearest = u;
    }
    // Victory endings sort ahead of the rest; endings of the same kind sort by the depth of their
    // nearest situation.
    std::sort(out.endings.begin(), out.endings.end(), [&](const Ending& a, const Ending& b) {
        if (a.kind != b.kind) return a.kind == Status::Victory;
        return g.nodes[a.nearest].depth < g.nodes[b.nearest].depth;
    });

    // Live situations, and those from which the game can go on for ever.
    const std::vector<char> live = reaching(adj, victories, n);
    const std::vector<char> cyc = onCycles(adj, n);
    std::vector<std::uint32_t> cycles;
    for (std::uint32_t u = 0; u < n; ++u) {
        if (cyc[u]) cycles.push_back(u);
    }
    const std::vector<char> goesOn = reaching(adj, cycles, n);
    // Without a victory to seek, nothing is a dead end. A situation that can only end in a death
    // is not one either, because goesOn is false for it.
    auto deadEnd = [&](std::uint32_t u) {
        return rules.seeksVictory && g.nodes[u].status == Status::Playing && !live[u] && goesOn[u];
    };
    out.isLive = live;
    out.isDeadEnd.assign(n, 0);
    for (std::uint32_t u = 0; u < n; ++u) {
        out.live += live[u];
        out.isDeadEnd[u] = deadEnd(u);
        out.deadEndSituations += deadEnd(u);
    }

    // The actions that lead from a live situation into a dead end.
    std::map<std::string, std::size_t> causeAt;
    for (std::uint32_t u = 0; u < n; ++u) {
        if (!live[u]) continue;
        const Node& node = g.nodes[u];
        for (std::uint32_t e = adj.start[u]; e < adj.start[u + 1]; ++e) {
            if (!deadEnd(adj.to[e])) continue;
            // slot takes the edge back to its place in the node's action slots. The action id
            // found there also indexes g.strings for its text.
            const std::uint32_t act = g.actionPool[adj.slot[e]];
            const Action& a = g.action(act);
            std::string cause = g.strings[act];
            // Items in hand name the cause only where the same click with empty hands would
            // not have led into a dead end.
            if (a.kind == Action::Kind::Click && !a.holding.empty()) {
                // If an empty-handed click on the same form and control also leads into a dead
                // end, that click's id becomes the cause. Then clicking with different items does
                // not split one cause into many.
                for (std::uint32_t k = 0; k < node.actionCount; ++k) {
                    const Action& b = g.action(g.actionPool[node.actions + k]);
                    const std::uint32_t t = g.targets[node.actions + k];
                    if (b.kind == Action::Kind::Click && b.holding.empty() && b.form == a.form &&
                        b.control == a.control && t != kUntried && t != kFailed && deadEnd(t)) {
                        cause = b.id();
                    }
                }
            }
            // Causes are grouped by their text. Each one counts its transitions and keeps the
            // shallowest source with the action taken there.
            auto [it, added] = causeAt.try_emplace(cause, out.deadEnds.size());
            if (added) out.deadEnds.push_back({cause, 0, u, act});
            DeadEndCause& c = out.deadEnds[it->second];
            ++c.transitions;
            if (node.depth < g.nodes[c.from].depth) {
                c.from = u;
                c.action = act;
            }
        }
    }
    std::sort(out.deadEnds.begin(), out.deadEnds.end(),
              [](const DeadEndCause& a, const DeadEndCause& b) { return a.cause < b.cause; });

    // Failures are grouped by kind and message in the same way, keeping a count and the shallowest
    // situation and action.
    std::map<std::pair<int, std::string>, std::size_t> failureAt;
    for (const Failure& f : g.failures) {
        const auto key = std::make_pair(static_cast<int>(f.kind), f.message);
        auto [it, added] = failureAt.try_emplace(key, out.failures.size());
        if (added) out.failures.push_back({f.kind, f.message, 0, f.from, f.action});
        FailureGroup& fg = out.failures[it->second];
        ++fg.count;
        if (g.nodes[f.from].depth < g.nodes[fg.from].depth) {
            fg.from = f.from;
            fg.action = f.action;
        }
    }

    // Story steps: the flags false at the start that some transition sets, grouped by the
    // transitions that set them.
    // The rules name a flag by its name in the code; the report, by the game's.
    std::vector<std::string> flagNames;
    // memberOf maps "owner.name" to the member name, which is how the rules' notSteps and
    // stepNames refer to a flag.
    std::map<std::string, std::string> memberOf;
    for (const StateVariable& v : stateVariables()) {
        if (v.type == StateVariable::Type::Flag) {
            flagNames.push_back(std::string(v.owner) + "." + std::string(v.name));
            memberOf[flagNames.back()] = std::string(v.member);
        }
    }
    std::map<std::vector<std::uint32_t>, std::size_t> stepOf;
    std::vector<std::vector<std::uint32_t>> stepEdges;
    for (std::size_t f = 0; f < flagNames.size(); ++f) {
        if (rules.notSteps.count(memberOf[flagNames[f]])) continue;
        // The f-th flag variable in stateVariables() order is bit f of a node's flags.
        const std::uint64_t bit = std::uint64_t{1} << f;
        if (g.nodes[0].flags & bit) continue;
        std::vector<std::uint32_t> edges;
        for (std::uint32_t u = 0; u < n; ++u) {
            if (g.nodes[u].flags & bit) continue;
            for (std::uint32_t e = adj.start[u]; e < adj.start[u + 1]; ++e) {
                if (g.nodes[adj.to[e]].flags & bit) edges.push_back(e);
            }
        }
        if (edges.empty()) continue;
        // Flags set by exactly the same transitions become one step. For example, two flags always
        // set by one click share a step.
        auto [it, added] = stepOf.try_emplace(edges, out.steps.size());
        if (added) {
            out.steps.push_back({});
            stepEdges.push_back(edges);
        }
        out.steps[it->second].variables.push_back(flagNames[f]);
    }
    for (Step& s : out.steps) {
        for (const std::string& v : s.variables) {
            // The label is the rules' name for the first variable of the step that has one;
            // otherwise it is that variable's own name.
            if (auto it = rules.stepNames.find(memberOf[v]); it != rules.stepNames.end()) {
                s.label = it->second;
                break;
            }
        }
        if (s.label.empty()) s.label = s.variables.front();
    }

    // X must come before Y when, with every transition that does X taken away, no transition
    // that does Y can be reached from the start any more.
    const std::size_t k = out.steps.size();
    // Row and column k stand for victory, so that before[x][k] says step x must come before any
    // win.
    std::vector<std::vector<char>> before(k + 1,
                                          std::vector<char>(k + 1, 0));  // [x][y]; k: victory
    std::vector<char> isEdgeOf(adj.to.size(), 0), reached(n, 0);
    // For each step x, its transitions are blocked and a breadth-first walk from the start shows
    // what can still be reached.
    for (std::size_t x = 0; x < k; ++x) {
        for (std::uint32_t e : stepEdges[x]) isEdgeOf[e] = 1;
        std::fill(reached.begin(), reached.end(), 0);
        std::vector<std::uint32_t> queue{0};
        reached[0] = 1;
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const std::uint32_t u = queue[q];
            for (std::uint32_t e = adj.start[u]; e < adj.start[u + 1]; ++e) {
                if (isEdgeOf[e] || reached[adj.to[e]]) continue;
                reached[adj.to[e]] = 1;
                queue.push_back(adj.to[e]);
            }
        }
        for (std::size_t y = 0; y < k; ++y) {
            if (y == x) continue;
            bool possible = false;
            // Step y stays possible if one of its transitions that is not also x's starts at a
            // reached situation. upper_bound finds that source. For example, with start {0,2,2,5}
            // and edge 3, it points at index 3, and one less gives situation 2.
            for (std::uint32_t e : stepEdges[y]) {
                // The source of the transition: found by its place in the forward lists.
                const std::uint32_t u = static_cast<std::uint32_t>(
                    std::upper_bound(adj.start.begin(), adj.start.end(), e) - adj.start.begin() -
                    1);
                if (reached[u] && !isEdgeOf[e]) {
                    possible = true;
                    break;
                }
            }
            before[x][y] = !possible;
        }
        bool won = false;
        for (std::uint32_t v : victories) won = won || reached[v];
        // With no victory in the graph, no step is counted as required for one.
        before[x][k] = !victories.empty() && !won;
        // The marks are cleared so that the next step's walk blocks only its own transitions.
        for (std::uint32_t e : stepEdges[x]) isEdgeOf[e] = 0;
    }
    // Only the steps just before: X before Y is drawn unless some Z lies between them.
    for (std::size_t y = 0; y <= k; ++y) {
        std::vector<std::size_t>& list = y < k ? out.steps[y].after : out.victoryAfter;
        for (std::size_t x = 0; x < k; ++x) {
            if (x == y || !before[x][y]) continue;
            bool between = false;
            for (std::size_t z = 0; z < k && !between; ++z) {
                between = z != x && z != y && before[x][z] && before[z][y] && !before[y][z];
            }
            if (!between) list.push_back(x);
        }
        if (y < k) out.steps[y].required = false;
    }
    // A step is required when, with all its transitions blocked, no victory can be reached from
    // the start.
    for (std::size_t x = 0; x < k; ++x) out.steps[x].required = before[x][k];
    return out;
}

}  // namespace kyrvo::explore

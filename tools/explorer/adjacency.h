#pragma once
// The transitions as adjacency lists, for the analyses that walk them backwards and forwards.

#include <cstdint>
#include <utility>
#include <vector>

#include "graph.h"

namespace kyrvo::explore {

// The transitions as adjacency lists, forward and backward, without failed or untried actions.
struct Adjacency {
    std::vector<std::uint32_t> start, to, slot;  // forward: to[start[u] .. start[u+1])
    std::vector<std::uint32_t> rstart, from;     // backward
    std::vector<std::uint32_t> edge;             // backward: the forward index of each

    explicit Adjacency(const Graph& g) {
        const std::size_t n = g.nodes.size();
        start.assign(n + 1, 0);
        rstart.assign(n + 1, 0);
        for (std::uint32_t u = 0; u < n; ++u) {
            const Node& node = g.nodes[u];
            for (std::uint32_t k = 0; k < node.actionCount; ++k) {
                const std::uint32_t v = g.targets[node.actions + k];
                if (v == kUntried || v == kFailed) continue;
                to.push_back(v);
                slot.push_back(node.actions + k);
                ++rstart[v + 1];
            }
            start[u + 1] = static_cast<std::uint32_t>(to.size());
        }
        for (std::size_t v = 0; v < n; ++v) rstart[v + 1] += rstart[v];
        from.resize(to.size());
        edge.resize(to.size());
        std::vector<std::uint32_t> fill(rstart.begin(), rstart.end() - 1);
        for (std::uint32_t u = 0; u < n; ++u) {
            for (std::uint32_t e = start[u]; e < start[u + 1]; ++e) {
                edge[fill[to[e]]] = e;
                from[fill[to[e]]++] = u;
            }
        }
    }
};

// Every situation from which a seed can be reached over the transitions `usable(from, edge)`
// allows.
template <class Usable>
std::vector<char> reachingOver(const Adjacency& a, std::vector<std::uint32_t> queue, std::size_t n,
                               Usable usable) {
    std::vector<char> in(n, 0);
    for (std::uint32_t s : queue) in[s] = 1;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t v = queue[q];
        for (std::uint32_t r = a.rstart[v]; r < a.rstart[v + 1]; ++r) {
            const std::uint32_t u = a.from[r];
            if (!in[u] && usable(u, a.edge[r])) {
                in[u] = 1;
                queue.push_back(u);
            }
        }
    }
    return in;
}

// Every situation from which one of the seeds can be reached.
inline std::vector<char> reaching(const Adjacency& a, std::vector<std::uint32_t> queue,
                                  std::size_t n) {
    return reachingOver(a, std::move(queue), n, [](std::uint32_t, std::uint32_t) { return true; });
}

}  // namespace kyrvo::explore

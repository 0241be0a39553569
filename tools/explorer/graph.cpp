/*
 * Holds the graph's shared pieces: interned texts, the two-part hash that identifies a situation's
 * key, action ids mapped to the first Action given for them, and a breadth-first pass. That pass
 * rebuilds each situation's parent, via action and depth, so that way() follows a shortest path
 * back to the root.
 */
#include "graph.h"

#include <algorithm>

namespace kyrvo::explore {

std::uint32_t Strings::intern(const std::string& s) {
    // try_emplace inserts only a new text, with the next free id, so equal texts share one id and
    // ids run 0, 1, 2 in order of first use.
    auto [it, added] = ids_.try_emplace(s, static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.push_back(s);
    return it->second;
}

Graph::Hash Graph::hash(const std::string& key) {
    // Two independent 64-bit hashes: FNV-1a and a multiply-xorshift over 8-byte words. With a
    // few million situations a collision of both is beyond any chance worth counting.
    std::uint64_t a = 0xcbf29ce484222325ull;
    for (unsigned char c : key) {
        a ^= c;
        a *= 0x100000001b3ull;
    }
    std::uint64_t b = 0x9E3779B97F4A7C15ull ^ key.size();
    std::size_t i = 0;
    // Whole 8-byte words are read little-endian. For a 13-byte key, bytes 0 to 7 form one word and
    // bytes 8 to 12 go through the byte loop below.
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t w = 0;
        for (int j = 0; j < 8; ++j)
            w |= std::uint64_t(static_cast<unsigned char>(key[i + j])) << (8 * j);
        b ^= w * 0xff51afd7ed558ccdull;
        b = (b << 27 | b >> 37) * 0xc4ceb9fe1a85ec53ull;
    }
    for (; i < key.size(); ++i) b = (b ^ static_cast<unsigned char>(key[i])) * 0x100000001b3ull;
    b ^= b >> 33;
    b *= 0xff51afd7ed558ccdull;
    b ^= b >> 33;
    return {a, b};
}

std::uint32_t Graph::actionId(const Action& a) {
    const std::uint32_t id = strings.intern(a.id());
    // Action ids share the id space of every other interned text, so actionById grows to the
    // largest id seen and stays sparse. Only the first Action given for an id is kept.
    if (actionById.size() <= id) {
        actionById.resize(id + 1);
        isAction.resize(id + 1, false);
    }
    if (!isAction[id]) {
        actionById[id] = a;
        isAction[id] = true;
    }
    return id;
}

std::vector<std::uint32_t> Graph::way(std::uint32_t node) const {
    std::vector<std::uint32_t> out;
    for (std::uint32_t n = node; nodes[n].parent != kNone; n = nodes[n].parent) {
        out.push_back(nodes[n].via);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::size_t Graph::transitions() const {
    return static_cast<std::size_t>(
        std::count_if(targets.begin(), targets.end(),
                      [](std::uint32_t t) { return t != kUntried && t != kFailed; }));
}

void Graph::shortestWays() {
    for (Node& n : nodes) {
        n.parent = kNone;
        n.via = kNone;
        n.depth = kNone;
    }
    if (nodes.empty()) return;
    nodes[0].depth = 0;
    std::vector<std::uint32_t> queue{0};
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t u = queue[q];
        const Node& n = nodes[u];
        for (std::uint32_t k = 0; k < n.actionCount; ++k) {
            const std::uint32_t v = targets[n.actions + k];
            // Untried and failed entries lead nowhere. A set depth means the situation was already
            // reached, and the breadth-first order makes that way no longer than this one.
            if (v == kUntried || v == kFailed || nodes[v].depth != kNone) continue;
            nodes[v].depth = n.depth + 1;
            nodes[v].parent = u;
            nodes[v].via = actionPool[n.actions + k];
            queue.push_back(v);
        }
    }
}

}  // namespace kyrvo::explore

/*
 * Explorer is the Policy the replayer asks for each next action. It maps every observation to a
 * graph node by the hash of its key, records where the action it last returned led, and picks the
 * next action: an untried one here, else a planned walk to one. search drives fresh games: each
 * replays the way to the untried node nearest the start, lets the explorer play until it returns
 * null, and charges any crash to the action being tried. from_ and slot_, set by take, carry the
 * pending action to the next observation or to search.
 */
#include "search.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "replay.h"

namespace kyrvo::explore {

namespace {

using Clock = std::chrono::steady_clock;

class Explorer : public Policy {
  public:
    Explorer(Graph& g, const Limits& limits, SearchStats& stats)
        : g_(g), limits_(limits), stats_(stats), started_(Clock::now()) {}

    double elapsed() const {
        return std::chrono::duration<double>(Clock::now() - started_).count();
    }

    // Before a fresh game: the situation its way should lead to.
    void expect(std::uint32_t node) {
        // A fresh game starts with no pending action, so its first observation is checked against
        // the target instead of being taken as a transition; a planned walk belonged to the old
        // game.
        expected_ = node;
        from_ = kNone;
        nav_.clear();
    }
    // The action being tried when the game failed, if it was one of ours.
    std::uint32_t failedSlot() const { return from_ == kNone ? kNone : slot_; }
    std::uint32_t failedFrom() const { return from_; }
    bool outOfBudget() const { return outOfBudget_; }

    // The untried situation nearest to the start, or kNone.
    std::uint32_t nearestUntried() {
        // bucket_ only rises here, but queue lowers it when a node gains a smaller depth. A node
        // may sit in several buckets; stale entries are dropped once hasUntried fails.
        for (; bucket_ < frontier_.size(); ++bucket_) {
            auto& b = frontier_[bucket_];
            while (!b.empty()) {
                // Kept until every action of it has been tried: one game tries only one of them
                // before it moves on.
                const std::uint32_t id = b.back();
                if (hasUntried(id)) return id;
                b.pop_back();
            }
        }
        return kNone;
    }

    const Action* next(const Observation& seen) override {
        ++stats_.actions;
        const std::uint32_t id = situation(seen);
        // A pending action means this situation is its target. A shorter way than the known one
        // rewrites parent, via and depth and requeues the node: from depth 2, a node known at
        // depth 5 becomes depth 3 in bucket 3.
        if (from_ != kNone) {
            g_.targets[slot_] = id;
            Node& n = g_.nodes[id];
            if (g_.nodes[from_].depth + 1 < n.depth) {
                n.depth = g_.nodes[from_].depth + 1;
                n.parent = from_;
                n.via = g_.actionPool[slot_];
                queue(id);
            }
            // Only planned steps have an expected target. A mismatch drops the walk so the next
            // call plans anew from where the game really is.
            if (navExpected_ != kNone && id != navExpected_) {
                ++stats_.inconsistent;
                debugDiff(navExpected_, seen.key, "nav");
                nav_.clear();
            }
        } else if (expected_ != kNone && id != expected_) {
            ++stats_.inconsistent;
            debugDiff(expected_, seen.key, "replay");
        }
        expected_ = navExpected_ = from_ = kNone;
        report();

        const Node& n = g_.nodes[id];
        // Returning null ends the game; victory, death and stuck situations have no actions to
        // offer.
        if (n.status != Status::Playing) return nullptr;
        // Each limit of 0 is skipped. With maxSituations 3, play stops once the graph holds 3
        // nodes.
        if ((limits_.maxSituations && g_.nodes.size() >= limits_.maxSituations) ||
            (limits_.maxSeconds > 0 && elapsed() > limits_.maxSeconds)) {
            outOfBudget_ = true;
            return nullptr;
        }
        // Slots of a node are actions..actions+actionCount-1. With actions 10 and explored 2 this
        // tries slot 12 and leaves explored at 3, so the next visit moves on.
        if (hasUntried(id)) return take(id, g_.nodes[id].actions + g_.nodes[id].explored++);
        if (nav_.empty()) plan(id);
        // Nothing untried within the planner's reach: the game ends and search starts a fresh one.
        if (nav_.empty()) return nullptr;
        const std::uint32_t slot = nav_.front();
        nav_.erase(nav_.begin());
        navExpected_ = g_.targets[slot];
        return take(id, slot);
    }

  private:
    bool hasUntried(std::uint32_t id) {
        Node& n = g_.nodes[id];
        if (n.status != Status::Playing) return false;
        // Slots with any target, kFailed included, are skipped, so explored only ever grows.
        while (n.explored < n.actionCount && g_.targets[n.actions + n.explored] != kUntried)
            ++n.explored;
        return n.explored < n.actionCount;
    }

    const Action* take(std::uint32_t from, std::uint32_t slot) {
        // Remembered so the next observation, or a crash seen by search, is tied to this slot.
        from_ = from;
        slot_ = slot;
        return &g_.action(g_.actionPool[slot]);
    }

    void queue(std::uint32_t id) {
        const std::uint32_t d = g_.nodes[id].depth;
        if (frontier_.size() <= d) frontier_.resize(d + 1);
        frontier_[d].push_back(id);
        if (d < bucket_) bucket_ = d;
    }

    void debugDiff(std::uint32_t expected, const std::string& got, const char* how) {
        if (!debug_ || shown_ >= 5) return;
        ++shown_;
        std::fprintf(stderr, "--- %s expected %u (depth %u):\n%s\n--- got:\n%s\n", how, expected,
                     g_.nodes[expected].depth, keys_[expected].c_str(), got.c_str());
    }

    std::uint32_t situation(const Observation& seen) {
        if (debug_) keys_.resize(g_.nodes.size());
        const Graph::Hash h = Graph::hash(seen.key);
        // A situation is known only by the hash of its key: two keys with the same hash count as
        // one.
        if (auto it = g_.byKey.find(h); it != g_.byKey.end()) return it->second;
        Node n;
        // A node first seen at the start of a game has no incoming action and keeps Node's
        // defaults.
        if (from_ != kNone) {
            n.parent = from_;
            n.via = g_.actionPool[slot_];
            n.depth = g_.nodes[from_].depth + 1;
        }
        std::vector<Action> actions;
        if (seen.status == Status::Playing)
            actions = seen.listActions ? seen.listActions() : seen.actions;
        n.status = seen.status;
        // A game that is still playing but offers no action would leave the search waiting, so it
        // is marked Stuck and reported as a failure.
        if (n.status == Status::Playing && actions.empty()) n.status = Status::Stuck;
        n.flags = seen.flags;
        if (seen.hint && n.status == Status::Playing) n.hint = seen.hint();
        // Each node's numbers begin at offset n.numbers in the shared pool; numberCount is taken
        // from the latest observation.
        n.numbers = static_cast<std::uint32_t>(g_.numbers.size());
        g_.numberCount = seen.numbers.size();
        g_.numbers.insert(g_.numbers.end(), seen.numbers.begin(), seen.numbers.end());
        n.held = g_.strings.intern(seen.held);
        n.waiting = g_.strings.intern(seen.waiting);
        n.windows = g_.strings.intern(seen.windows);
        n.ending = g_.strings.intern(seen.lastBox);
        n.actions = static_cast<std::uint32_t>(g_.actionPool.size());
        for (const Action& a : actions) g_.actionPool.push_back(g_.actionId(a));
        // New slots start as kUntried, keeping targets the same length as actionPool.
        g_.targets.resize(g_.actionPool.size(), kUntried);
        n.actionCount = static_cast<std::uint32_t>(actions.size());
        const auto id = static_cast<std::uint32_t>(g_.nodes.size());
        g_.nodes.push_back(n);
        g_.byKey.emplace(h, id);
        if (debug_) keys_.push_back(seen.key);
        if (n.status == Status::Stuck) {
            g_.failures.push_back({Failure::Kind::Stuck, id, kNone,
                                   "the game waits, but nothing can be clicked and no timer runs"});
        }
        queue(id);
        return id;
    }

    // A shortest walk over known transitions to a situation with untried actions.
    void plan(std::uint32_t start) {
        // Caps the breadth-first walk at 4000 visited nodes; beyond that plan finds nothing.
        constexpr std::size_t kLooked = 4000;
        // Stamps with a fresh generation mark visited nodes without clearing the arrays on each
        // call.
        if (stamp_.size() < g_.nodes.size()) {
            stamp_.resize(g_.nodes.size(), 0);
            back_.resize(g_.nodes.size());
        }
        ++generation_;
        std::vector<std::uint32_t> queue{start};
        stamp_[start] = generation_;
        for (std::size_t q = 0; q < queue.size() && q < kLooked; ++q) {
            const std::uint32_t u = queue[q];
            // The start is skipped: next plans only when it has nothing untried.
            if (u != start && hasUntried(u)) {
                // Following back_ from the found node and inserting at the front puts the walk in
                // playing order: start to a by slot 7, a to b by slot 12 gives nav_ {7, 12}.
                for (std::uint32_t v = u; v != start;) {
                    const auto [p, slot] = back_[v];
                    nav_.insert(nav_.begin(), slot);
                    v = p;
                }
                return;
            }
            const Node& n = g_.nodes[u];
            for (std::uint32_t k = 0; k < n.actionCount; ++k) {
                const std::uint32_t slot = n.actions + k;
                const std::uint32_t v = g_.targets[slot];
                // Only transitions known to succeed are walked.
                if (v == kUntried || v == kFailed || stamp_[v] == generation_) continue;
                stamp_[v] = generation_;
                back_[v] = {u, slot};
                queue.push_back(v);
            }
        }
    }

    void report() {
        // A line at most every five seconds, and only if asked for.
        if (!limits_.progress || elapsed() - lastReport_ < 5) return;
        lastReport_ = elapsed();
        std::fprintf(stderr, "  %zu situations, %zu actions, %zu fresh games, %.0f s\n",
                     g_.nodes.size(), stats_.actions, stats_.replays, elapsed());
    }

    Graph& g_;
    const Limits& limits_;
    SearchStats& stats_;
    Clock::time_point started_;
    double lastReport_ = 0;
    std::vector<std::vector<std::uint32_t>> frontier_;  // by depth
    std::size_t bucket_ = 0;
    std::uint32_t expected_ = kNone, navExpected_ = kNone;
    std::uint32_t from_ = kNone, slot_ = kNone;
    std::vector<std::uint32_t> nav_;
    std::vector<std::uint32_t> stamp_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> back_;
    std::uint32_t generation_ = 0;
    bool outOfBudget_ = false;
    bool debug_ = std::getenv("KYRVO_EXPLORE_DEBUG") != nullptr;
    int shown_ = 0;
    std::vector<std::string> keys_;
};

}  // namespace

SearchStats search(const Rules& rules, const std::filesystem::path& folder, Graph& g,
                   const Limits& limits) {
    Replayer replayer(rules, folder);
    return search(replayer, g, limits);
}

SearchStats search(Replayer& replayer, Graph& g, const Limits& limits) {
    SearchStats stats;
    Explorer explorer(g, limits, stats);
    std::vector<const Action*> way;
    std::uint32_t target = kNone;
    // The first pass has target kNone and an empty way: a game from the start, checked against
    // nothing. Later passes run while nearestUntried finds a target.
    for (bool first = true; first || target != kNone; first = false) {
        way.clear();
        if (!first) {
            for (std::uint32_t id : g.way(target)) way.push_back(&g.action(id));
        }
        explorer.expect(target);
        ++stats.replays;
        // Replayed actions count as played.
        stats.actions += way.size();
        const Outcome out = replayer.run(way, &explorer);
        if (out.kind == Outcome::Kind::Crash || out.kind == Outcome::Kind::RunnerError) {
            const auto kind = out.kind == Outcome::Kind::Crash ? Failure::Kind::Crash
                                                               : Failure::Kind::RunnerError;
            // The crash came while trying one of the explorer's actions: marking it kFailed keeps
            // hasUntried and plan away from it, and the failure is filed at the situation it was
            // tried from.
            if (explorer.failedSlot() != kNone) {
                g.targets[explorer.failedSlot()] = kFailed;
                g.failures.push_back({kind, explorer.failedFrom(),
                                      g.actionPool[explorer.failedSlot()], out.message});
            } else if (first) {
                // Without even a start situation there is nothing to explore.
                throw std::runtime_error("the first situation cannot be reached: " + out.message);
            } else {
                // The way to a known situation failed when played again: give up on it.
                g.failures.push_back(
                    {Failure::Kind::RunnerError, target, kNone,
                     "replaying the way to this situation failed: " + out.message});
                // Failing the remaining untried slots stops nearestUntried from choosing this
                // target again, which would otherwise repeat the same failing replay for ever.
                Node& n = g.nodes[target];
                for (std::uint32_t k = 0; k < n.actionCount; ++k) {
                    if (g.targets[n.actions + k] == kUntried) g.targets[n.actions + k] = kFailed;
                }
            }
        }
        if (explorer.outOfBudget()) {
            stats.complete = false;
            break;
        }
        target = explorer.nearestUntried();
    }
    stats.seconds = explorer.elapsed();
    // Ways recorded during the search depend on the order of discovery; they are recomputed over
    // all transitions found.
    g.shortestWays();
    return stats;
}

}  // namespace kyrvo::explore

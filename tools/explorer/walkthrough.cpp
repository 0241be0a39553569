/*
 * Builds the text of a walkthrough script for one named way by replaying its actions and keeping
 * the lines the replayer wrote. If that replay reaches its end with something still waiting, it
 * searches breadth-first for a tail of at most three more actions after which nothing waits. Each
 * step of that tail is drawn from the actions the previous replay saw. The way is then replayed
 * with the first such tail, and those lines are used instead. The script gets a title header, the
 * lines, the expectation, a heading above any closing lines, and notes for dead-end ways and for
 * crashes or runner errors.
 */
#include "walkthrough.h"

#include <deque>
#include <sstream>
#include <vector>

namespace kyrvo::explore {

std::string walkthrough(Replayer& replayer, const Graph& g, const NamedWay& w) {
    std::vector<const Action*> way;
    for (std::uint32_t id : w.actions) way.push_back(&g.action(id));
    const Outcome out = replayer.run(way, nullptr, true);
    std::vector<std::string> lines = out.walk;
    const std::size_t wayLines = lines.size();
    // A walkthrough must not end while a box or a window waits for the player: close what
    // waits with the fewest actions that lead to where nothing does (the card clicked away, the
    // box answered), tried one after another.
    if (out.kind == Outcome::Kind::Reached && !out.seen.waiting.empty()) {
        // A deque keeps every stored Action at a fixed address as more are pushed, so the pointers
        // held in the tails stay valid.
        std::deque<Action> store;
        std::vector<std::vector<const Action*>> level;
        for (const Action& a : out.seen.actions) {
            store.push_back(a);
            level.push_back({&store.back()});
        }
        std::vector<const Action*> closing;
        bool found = false;
        for (int depth = 0; depth < 3 && !found && !level.empty(); ++depth) {
            std::vector<std::vector<const Action*>> next;
            for (const auto& tail : level) {
                std::vector<const Action*> longer = way;
                longer.insert(longer.end(), tail.begin(), tail.end());
                const Outcome o = replayer.run(longer, nullptr, false, true);
                if (o.kind != Outcome::Kind::Reached) continue;
                if (o.seen.waiting.empty()) {
                    closing = tail;
                    found = true;
                    break;
                }
                for (const Action& a : o.seen.actions) {
                    // At most 64 tails go on to the next depth. Once that is full, each remaining
                    // tail is still replayed and checked, but not extended.
                    if (next.size() >= 64) break;
                    store.push_back(a);
                    next.push_back(tail);
                    next.back().push_back(&store.back());
                }
            }
            level = std::move(next);
        }
        if (found) {
            std::vector<const Action*> longer = way;
            longer.insert(longer.end(), closing.begin(), closing.end());
            lines = replayer.run(longer, nullptr, true, true).walk;
        }
    }
    std::ostringstream o;
    o << "# Written by kyrvo-explore: " << w.title << " (" << w.actions.size() << " actions).\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines from index wayLines on come from the closing tail, so the expectation and the
        // heading go between the way and them.
        if (i == wayLines) {
            if (!w.expectation.empty()) o << w.expectation << "\n";
            o << "# What closes the window or box still waiting:\n";
        }
        o << lines[i] << "\n";
    }
    // With no closing lines added, the expectation simply follows the way.
    if (lines.size() == wayLines && !w.expectation.empty()) o << w.expectation << "\n";
    if (w.name.rfind("dead-end-", 0) == 0)
        o << "# From here the victory can no longer be reached.\n";
    if (out.kind == Outcome::Kind::Crash || out.kind == Outcome::Kind::RunnerError) {
        o << "# The game fails here: " << out.message << "\n";
    }
    return o.str();
}

}  // namespace kyrvo::explore

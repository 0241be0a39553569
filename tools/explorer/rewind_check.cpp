/*
 * Replays every step that leaves a live, still-playing situation for one that is not live and is
 * either still playing or a death, and checks it through the Replayer, which starts a fresh game
 * for each run. Steps into a dead end must have been warned of by the hint at the situation
 * before, and the game's last line must then begin with kToldPrefix. Every such step, followed by
 * a Rewind action, must lead back to the very key of the situation before. rewindReport prints the
 * counts and the first recorded failures.
 */
#include "rewind_check.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "adjacency.h"

namespace kyrvo::explore {

namespace {

constexpr std::string_view kToldPrefix = "Tohle hru prohrálo";

}  // namespace

RewindCheck checkRewinds(Replayer& replayer, const Graph& g, const Analysis& a,
                         const std::vector<std::string>& silentClicks) {
    RewindCheck c;
    // With no victory sought there is nothing live to leave, so `ran` stays false and rewindReport
    // prints nothing.
    if (!a.seeksVictory) return c;
    c.ran = true;
    c.silent = silentClicks.size();
    for (const std::string& id : silentClicks) {
        // Silent clicks count as wrong, but fill at most five entries, leaving room in the list of
        // ten for losing steps.
        if (c.wrong.size() < 5) c.wrong.push_back({kNone, "a click answered nothing: " + id});
        ++c.wrongCount;
    }
    const Adjacency adj(g);
    Action rewind;
    rewind.kind = Action::Kind::Rewind;
    auto wrong = [&](std::uint32_t u, std::string why) {
        ++c.wrongCount;
        if (c.wrong.size() < 10) c.wrong.push_back({u, std::move(why)});
    };
    for (std::uint32_t u = 0; u < g.nodes.size(); ++u) {
        if (!a.isLive[u] || g.nodes[u].status != Status::Playing) continue;
        for (std::uint32_t e = adj.start[u]; e < adj.start[u + 1]; ++e) {
            const std::uint32_t v = adj.to[e];
            const Status s = g.nodes[v].status;
            // Victory and other endings that are not deaths are skipped, as are steps that stay
            // live.
            if (a.isLive[v] || (s != Status::Playing && s != Status::Death)) continue;
            ++c.losing;
            std::vector<const Action*> way;
            for (std::uint32_t id : g.way(u)) way.push_back(&g.action(id));
            way.push_back(&g.action(g.actionPool[adj.slot[e]]));
            const std::string step = g.action(g.actionPool[adj.slot[e]]).id();
            if (a.isDeadEnd[v]) {
                ++c.intoDeadEnds;
                if (g.nodes[u].hint.warns) {
                    ++c.warned;
                } else {
                    wrong(u, "F1 does not warn before " + step);
                }
                const Outcome there = replayer.run(way);
                if (there.kind == Outcome::Kind::Reached &&
                    there.seen.lastLine.rfind(kToldPrefix, 0) == 0) {
                    ++c.told;
                } else {
                    wrong(u, "not told that " + step + " lost the game");
                }
            }
            way.push_back(&rewind);
            // pastEnd lets the rewind follow a step that ended the game in a death.
            const Outcome back = replayer.run(way, nullptr, false, true);
            const auto it = back.kind == Outcome::Kind::Reached
                                ? g.byKey.find(Graph::hash(back.seen.key))
                                : g.byKey.end();
            // Only a key that hashes to u itself counts; any other known situation, or an unknown
            // one, is a failure.
            if (it != g.byKey.end() && it->second == u) {
                ++c.back;
            } else {
                if (std::getenv("KYRVO_EXPLORE_DEBUG") && c.wrongCount < 2) {
                    // Drops the rewind and the losing step, leaving the way to u.
                    way.pop_back();
                    way.pop_back();
                    const Outcome before = replayer.run(way);
                    std::fprintf(stderr, "--- before %s:\n%s\n--- after F9:\n%s\n", step.c_str(),
                                 before.seen.key.c_str(), back.seen.key.c_str());
                    way.push_back(&g.action(g.actionPool[adj.slot[e]]));
                    way.push_back(&rewind);
                    for (const std::string& l : replayer.run(way, nullptr, true, true).walk) {
                        std::fprintf(stderr, "%s\n", l.c_str());
                    }
                }
                wrong(u, "F9 after " + step + " did not lead back" +
                             (back.kind == Outcome::Kind::Reached ? "" : ": " + back.message));
            }
        }
    }
    return c;
}

std::string rewindReport(const Graph& g, const RewindCheck& c) {
    if (!c.ran) return "";
    std::ostringstream o;
    o << "way back: " << c.losing << " losing steps, " << c.back << " undone by F9; "
      << c.intoDeadEnds << " into a dead end, " << c.told << " told at once, " << c.warned
      << " warned of by F1; " << c.silent << " silent clicks; " << c.wrongCount << " wrong\n";
    for (const auto& w : c.wrong) {
        o << "  " << w.why;
        // Silent clicks carry kNone and so have no depth to show.
        if (w.situation != kNone) o << " (at depth " << g.nodes[w.situation].depth << ")";
        o << "\n";
    }
    return o.str();
}

}  // namespace kyrvo::explore

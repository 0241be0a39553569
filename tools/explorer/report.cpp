#include "report.h"

#include <cstdio>
#include <sstream>

#include "support/step_line.h"

namespace kyrvo::explore {

namespace {

std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::vector<std::uint32_t> wayThrough(const Graph& g, std::uint32_t from, std::uint32_t action) {
    std::vector<std::uint32_t> w = g.way(from);
    if (action != kNone) w.push_back(action);
    return w;
}

std::string jsonWay(const Graph& g, const std::vector<std::uint32_t>& way) {
    std::string out = "[";
    for (std::size_t i = 0; i < way.size(); ++i)
        out += (i ? ", " : "") + jsonText(g.strings[way[i]]);
    return out + "]";
}

const char* failureKind(Failure::Kind k) {
    switch (k) {
        case Failure::Kind::Crash:
            return "crash";
        case Failure::Kind::RunnerError:
            return "runner error";
        case Failure::Kind::Stuck:
            return "stuck";
    }
    return "?";
}

}  // namespace

std::vector<NamedWay> namedWays(const Graph& g, const Analysis& a) {
    std::vector<NamedWay> out;
    int endingNo = 0;
    for (const Ending& e : a.endings) {
        NamedWay w;
        w.name = e.kind == Status::Victory && e.nearest == a.victory
                     ? "victory"
                     : "ending-" + std::to_string(++endingNo);
        w.title = std::string(statusName(e.kind)) + ": " + e.name;
        w.actions = g.way(e.nearest);
        const std::string& windows = g.strings[g.nodes[e.nearest].windows];
        const std::string front =
            windows.substr(windows.rfind(' ') == std::string::npos ? 0 : windows.rfind(' ') + 1);
        w.expectation = e.kind == Status::Ended ? testing::line::expectEnded()
                                                : testing::line::expectOpen(front);
        out.push_back(std::move(w));
    }
    int n = 0;
    for (const DeadEndCause& d : a.deadEnds) {
        out.push_back({"dead-end-" + std::to_string(++n),
                       "dead end: " + d.cause,
                       wayThrough(g, d.from, d.action),
                       {}});
    }
    n = 0;
    for (const FailureGroup& f : a.failures) {
        out.push_back({"failure-" + std::to_string(++n),
                       std::string(failureKind(f.kind)) + ": " + f.message,
                       wayThrough(g, f.from, f.action),
                       {}});
    }
    return out;
}

std::vector<std::string> deadEndCauses(const Analysis& a) {
    std::vector<std::string> out;
    for (const DeadEndCause& d : a.deadEnds) out.push_back(d.cause);
    return out;
}

std::string textReport(const Graph& g, const Analysis& a, const SearchStats& s,
                       const std::vector<NamedWay>& ways) {
    std::ostringstream o;
    o << "Situations explored: " << g.nodes.size() << (s.complete ? "" : " (search cut short)")
      << "\n";
    o << "Transitions: " << g.transitions() << "\n";
    o << "Actions played: " << s.actions << " in " << s.replays << " fresh games, "
      << static_cast<long>(s.seconds * 10) / 10.0 << " s\n";
    if (s.inconsistent)
        o << "Known transitions that led elsewhere when played again: " << s.inconsistent << "\n";
    if (a.seeksVictory) {
        o << "Shortest victory: ";
        if (a.victory == kNone) {
            o << "none found\n";
        } else {
            o << g.nodes[a.victory].depth << " actions\n";
        }
        o << "Situations from which the victory can be reached: " << a.live << "\n";
    }
    auto wayOf = [&](const std::string& name) -> const NamedWay* {
        for (const NamedWay& w : ways) {
            if (w.name == name) return &w;
        }
        return nullptr;
    };
    auto printWay = [&](const NamedWay* w) {
        if (!w) return;
        o << "    way (" << w->name << ", " << w->actions.size() << " actions):";
        for (std::uint32_t id : w->actions) o << "\n      " << g.strings[id];
        o << "\n";
    };
    o << "\nEndings (" << a.endings.size() << "):\n";
    for (const NamedWay& w : ways) {
        if (w.name != "victory" && w.name.rfind("ending-", 0) != 0) continue;
        o << "  " << w.title << ": shortest " << w.actions.size() << " actions\n";
        printWay(&w);
    }
    if (a.seeksVictory) {
        o << "\nDead ends: " << a.deadEndSituations << " situations, " << a.deadEnds.size()
          << " causes:\n";
    }
    int n = 0;
    for (const DeadEndCause& d : a.deadEnds) {
        const NamedWay* w = wayOf("dead-end-" + std::to_string(++n));
        o << "  " << d.cause << "  (" << d.transitions << " transitions, shortest way in "
          << (w ? w->actions.size() : 0) << " actions)\n";
        printWay(w);
    }
    o << "\nCrashes, failed checks, runner errors: " << g.failures.size() << "\n";
    n = 0;
    for (const FailureGroup& f : a.failures) {
        const NamedWay* w = wayOf("failure-" + std::to_string(++n));
        o << "  " << failureKind(f.kind) << ": " << f.message << "  (" << f.count << " times)\n";
        printWay(w);
    }
    return o.str();
}

std::string jsonReport(const Graph& g, const Analysis& a, const SearchStats& s,
                       const std::vector<NamedWay>& ways) {
    std::ostringstream o;
    auto wayOf = [&](const std::string& name) -> std::string {
        for (const NamedWay& w : ways) {
            if (w.name == name) return jsonWay(g, w.actions);
        }
        return "[]";
    };
    o << "{\n";
    o << "  \"complete\": " << (s.complete ? "true" : "false") << ",\n";
    o << "  \"situations\": " << g.nodes.size() << ",\n";
    o << "  \"transitions\": " << g.transitions() << ",\n";
    o << "  \"actions_played\": " << s.actions << ",\n";
    o << "  \"fresh_games\": " << s.replays << ",\n";
    o << "  \"inconsistent\": " << s.inconsistent << ",\n";
    o << "  \"seconds\": " << s.seconds << ",\n";
    o << "  \"live_situations\": " << a.live << ",\n";
    o << "  \"victory_actions\": ";
    if (a.victory == kNone) {
        o << "null,\n";
    } else {
        o << g.nodes[a.victory].depth << ",\n";
    }
    o << "  \"victory_way\": " << wayOf("victory") << ",\n";
    o << "  \"endings\": [";
    // namedWays() lists the endings first, in the analysis' order.
    for (std::size_t i = 0; i < a.endings.size(); ++i) {
        const Ending& e = a.endings[i];
        const NamedWay& w = ways[i];
        o << (i ? ",\n" : "\n") << "    {\"name\": " << jsonText(w.name)
          << ", \"kind\": " << jsonText(statusName(e.kind)) << ", \"ending\": " << jsonText(e.name)
          << ", \"situations\": " << e.situations << ", \"shortest\": " << w.actions.size()
          << ", \"way\": " << jsonWay(g, w.actions) << "}";
    }
    o << "\n  ],\n";
    o << "  \"dead_end_situations\": " << a.deadEndSituations << ",\n";
    o << "  \"dead_ends\": [";
    int n = 0;
    for (const DeadEndCause& d : a.deadEnds) {
        const std::string name = "dead-end-" + std::to_string(++n);
        o << (n > 1 ? ",\n" : "\n") << "    {\"cause\": " << jsonText(d.cause)
          << ", \"transitions\": " << d.transitions << ", \"way\": " << wayOf(name) << "}";
    }
    o << "\n  ],\n";
    o << "  \"crashes\": [";
    n = 0;
    for (const FailureGroup& f : a.failures) {
        const std::string name = "failure-" + std::to_string(++n);
        o << (n > 1 ? ",\n" : "\n") << "    {\"kind\": " << jsonText(failureKind(f.kind))
          << ", \"message\": " << jsonText(f.message) << ", \"times\": " << f.count
          << ", \"way\": " << wayOf(name) << "}";
    }
    o << "\n  ],\n";
    o << "  \"story_steps\": [";
    for (std::size_t i = 0; i < a.steps.size(); ++i) {
        const Step& st = a.steps[i];
        o << (i ? ",\n" : "\n") << "    {\"step\": " << jsonText(st.label) << ", \"variables\": [";
        for (std::size_t j = 0; j < st.variables.size(); ++j)
            o << (j ? ", " : "") << jsonText(st.variables[j]);
        o << "], \"required\": " << (st.required ? "true" : "false") << ", \"after\": [";
        for (std::size_t j = 0; j < st.after.size(); ++j)
            o << (j ? ", " : "") << jsonText(a.steps[st.after[j]].label);
        o << "]}";
    }
    o << "\n  ]\n}\n";
    return o.str();
}

std::string puzzleMap(const Analysis& a) {
    std::ostringstream o;
    auto dotText = [](const std::string& s) {
        std::string out = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    };
    o << "// Computed by kyrvo-explore from every transition it found; do not edit.\n";
    o << "digraph puzzle {\n";
    o << "  rankdir=TB;\n  node [shape=box, style=\"rounded,filled\", fontname=\"Liberation "
         "Sans\", "
         "fontsize=11, fillcolor=\"#f4f4f4\", color=\"#888888\"];\n";
    o << "  edge [color=\"#555555\"];\n";
    o << "  start [label=\"new game\", shape=oval, fillcolor=\"#dddddd\"];\n";
    o << "  victory [label=\"victory\", shape=doubleoctagon, fillcolor=\"#ffd966\"];\n";
    for (std::size_t i = 0; i < a.steps.size(); ++i) {
        const Step& s = a.steps[i];
        std::string vars;
        for (const std::string& v : s.variables) vars += "\\n" + v;
        std::string label = s.label;
        o << "  s" << i << " [label=" << dotText(label).substr(0, dotText(label).size() - 1) << vars
          << "\"" << (s.required ? ", fillcolor=\"#cfe2f3\", color=\"#1f4e79\", penwidth=1.5" : "")
          << "];\n";
    }
    for (std::size_t i = 0; i < a.steps.size(); ++i) {
        if (a.steps[i].after.empty()) o << "  start -> s" << i << ";\n";
        for (std::size_t x : a.steps[i].after) o << "  s" << x << " -> s" << i << ";\n";
    }
    if (a.victoryAfter.empty()) o << "  start -> victory;\n";
    for (std::size_t x : a.victoryAfter) o << "  s" << x << " -> victory;\n";
    o << "}\n";
    return o.str();
}

}  // namespace kyrvo::explore

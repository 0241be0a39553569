// kyrvo-explore: every situation a player can reach from a new game, explored headless on the
// scripted platform; the endings, the dead ends, the failures and the puzzle map of the story.

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis.h"
#include "core/translate.h"
#include "graph.h"
#include "hint_check.h"
#include "replay.h"
#include "report.h"
#include "rewind_check.h"
#include "search.h"
#include "walkthrough.h"

// Declared weak, so its address is null unless a sanitizer runtime that defines it is linked in;
// the call below checks for that.
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

using namespace kyrvo::explore;

const char* kUsage =
    "usage: kyrvo-explore [options]\n"
    "  --quick              the bounded search of the test suite (see rules.cpp)\n"
    "  --menu               the main menu's own search (extras, save and load) instead of the "
    "story\n"
    "  --json               the report as JSON\n"
    "  --json-file FILE     the report as JSON into FILE as well\n"
    "  --max-situations N   stop after N situations\n"
    "  --max-seconds S      stop after S seconds\n"
    "  --write-walk FILE    the way named by --way (the shortest victory) as a walkthrough\n"
    "  --way NAME           victory, ending-N, dead-end-N or failure-N, as the report names them\n"
    "  --write-walks DIR    every way the report names, as DIR/NAME.walk\n"
    "  --puzzle-map FILE    the puzzle map as a Graphviz chart\n"
    "  --strict             fail unless the search is complete, nothing failed and (for the\n"
    "                       story) the victory is reached\n"
    "  --check FILE         --strict, and the dead-end causes are exactly those in FILE (one a\n"
    "                       line, '#' comments)\n"
    "  --self-uses N        how often one game may use an item on the player (story: 1,\n"
    "                       --quick: 0); -1 for no bound\n"
    "  --progress           a line on stderr every few seconds\n"
    "  --lang cs|en         the edition to play (Czech unless given)\n"
    "  --kinds              how the situations spread over windows, waits and actions (stderr)\n"
    "  --explain NAME       every action where the named way ends, and where each leads (stderr)\n";

// The replayer playing now, for the crash handler below (a signal handler can be given nothing
// but what it finds): while one plays, a crash or a sanitizer's report says the way it played.
const Replayer* g_playing = nullptr;

// Scoped registration: g_playing points at the replayer only while this guard lives. Copying is
// deleted, so no copy can clear the pointer early.
struct Playing {
    explicit Playing(const Replayer& replayer) { g_playing = &replayer; }
    ~Playing() { g_playing = nullptr; }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;
};

// Where a crash or a sanitizer's report leaves the explorer: say how the game got there.
void tellWay() {
    // The way is taken as a view and written with write(2) straight to stderr, with no formatting
    // in between.
    const std::string_view way = g_playing ? g_playing->wayPlayed() : std::string_view();
    static constexpr std::string_view head =
        "\nkyrvo-explore: the game failed while playing this way:\n";
    ssize_t ignored = write(2, head.data(), head.size());
    ignored = write(2, way.data(), way.size());
    (void)ignored;
}

// Reports the way, then restores the default action and raises the signal again, so the process
// still ends by that signal with its usual effect.
void onFatalSignal(int sig) {
    tellWay();
    signal(sig, SIG_DFL);
    raise(sig);
}

// Reads the --check list. Text from '#' on is dropped, trailing blanks, tabs and carriage returns
// are cut, and empty lines are skipped, so "foo  # why" gives "foo". An unreadable file throws.
std::vector<std::string> readList(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Limits limits;
    bool quick = false, menu = false, json = false, kinds = false, strict = false;
    int selfUses = -1;
    bool selfUsesGiven = false;
    std::string explain;
    std::string walkFile, wayName = "victory", walksDir, mapFile, checkFile, jsonFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as this option's value and moves i past it. A missing value
        // prints the usage and exits with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kyrvo-explore: %s needs a value\n%s", a.c_str(), kUsage);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--quick") {
            quick = true;
        } else if (a == "--lang") {
            // Czech unless asked: the game plays the same in every language.
            const std::string language = value();
            if (language != "cs" && language != "en") {
                std::fprintf(stderr, "kyrvo-explore: --lang is cs or en\n%s", kUsage);
                return 2;
            }
            // The language is set at once, before any game is built below.
            kyrvo::setLanguage(language, KYRVO_TEST_LOCALEDIR);
        } else if (a == "--menu") {
            menu = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--max-situations") {
            limits.maxSituations = std::stoul(value());
        } else if (a == "--max-seconds") {
            limits.maxSeconds = std::stod(value());
        } else if (a == "--write-walk") {
            walkFile = value();
        } else if (a == "--way") {
            wayName = value();
        } else if (a == "--write-walks") {
            walksDir = value();
        } else if (a == "--json-file") {
            jsonFile = value();
        } else if (a == "--puzzle-map") {
            mapFile = value();
        } else if (a == "--check") {
            checkFile = value();
            // --check implies --strict, whatever the order of the two.
            strict = true;
        } else if (a == "--strict") {
            strict = true;
        } else if (a == "--self-uses") {
            // selfUsesGiven keeps -1 apart from "not given": the rules' own bound stays unless the
            // option appears.
            selfUses = std::stoi(value());
            selfUsesGiven = true;
        } else if (a == "--explain") {
            explain = value();
        } else if (a == "--kinds") {
            kinds = true;
        } else if (a == "--progress") {
            limits.progress = true;
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "kyrvo-explore: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    // Installed after parsing and before any game plays, so a crash in the search or the
    // walkthroughs reports its way.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) signal(sig, onFatalSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(tellWay);

    // --menu wins over --quick when both are given.
    Rules rules = menu ? kyrvoMenuRules() : quick ? kyrvoQuickRules() : kyrvoRules();
    if (selfUsesGiven) {
        // A bound of 0 or more replaces the rules' own for that control. A negative one removes
        // the entry, so the rules set no bound for it.
        if (selfUses >= 0) {
            rules.usesPerGame["Form4 Command1"] = selfUses;
        } else {
            rules.usesPerGame.erase("Form4 Command1");
        }
    }
    // The program folder of every replay: in memory where the system has a place for it.
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    pattern += "/kyrvo-explore-XXXXXX";
    // mkdtemp replaces the six X's in place with a unique name and creates the folder, which is
    // why the string's own buffer is passed.
    if (!mkdtemp(pattern.data())) {
        std::perror("kyrvo-explore: cannot make a folder");
        return 2;
    }
    const std::filesystem::path folder = pattern;
    // Removes the folder on every return from main from here on, ignoring errors.
    struct Cleanup {
        std::filesystem::path p;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(p, ec);
        }
    } cleanup{folder};

    Graph g;
    SearchStats stats;
    Analysis analysis;
    RewindCheck rewindCheck;
    // A failure in the search, the analysis or the rewind check ends the run with status 2, before
    // any report.
    try {
        Replayer replayer(rules, folder);
        // Held for the search and the rewind check, the two places the replayer plays here.
        const Playing playing(replayer);
        stats = search(replayer, g, limits);
        analysis = analyse(g, rules);
        // Every losing step told and taken back: played again with F9 after it.
        if (stats.complete) {
            rewindCheck = checkRewinds(replayer, g, analysis, replayer.silentClicks());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kyrvo-explore: %s\n", e.what());
        return 2;
    }
    // What is live is known only once the search has seen everything.
    const HintCheck hintCheck = stats.complete ? checkHints(g, analysis, rules) : HintCheck{};
    // The ways are named once and shared by the reports, the walkthroughs and --explain, so each
    // name means the same way in all of them.
    const std::vector<NamedWay> ways = namedWays(g, analysis);
    if (kinds) {
        // How the situations spread over what is on the screen, for tuning the search.
        std::map<std::string, int> count;
        for (const Node& n : g.nodes) {
            ++count[std::string(statusName(n.status)) + " | " + g.strings[n.windows] + " | " +
                    g.strings[n.waiting].substr(0, 60)];
        }
        std::vector<std::pair<int, std::string>> sorted;
        for (const auto& [k, v] : count) sorted.push_back({v, k});
        // Reverse iteration sorts by count, largest first, with ties broken by key in descending
        // order.
        std::sort(sorted.rbegin(), sorted.rend());
        for (const auto& [v, k] : sorted) std::fprintf(stderr, "%7d  %s\n", v, k.c_str());
        // Distinct flag sets together with their numbers: the game state apart from what is on
        // screen.
        std::set<std::pair<std::uint64_t, std::vector<float>>> states;
        std::vector<int> trueCount(64, 0);
        std::vector<std::set<float>> values(g.numberCount);
        for (std::uint32_t i = 0; i < g.nodes.size(); ++i) {
            std::vector<float> nums;
            for (std::size_t j = 0; j < g.numberCount; ++j) {
                nums.push_back(g.number(i, j));
                values[j].insert(g.number(i, j));
            }
            states.insert({g.nodes[i].flags, nums});
            // Bit b of the flags adds one to trueCount[b] for each situation where it is set.
            for (int b = 0; b < 64; ++b) trueCount[b] += (g.nodes[i].flags >> b) & 1;
        }
        std::fprintf(stderr, "distinct game states %zu\n", states.size());
        std::map<std::string, int> byAction;
        for (std::size_t i = 0; i < g.actionPool.size(); ++i) {
            std::string id = g.strings[g.actionPool[i]];
            // Everything after " holding" is folded into one star, so an action counts once
            // whatever is in hand.
            if (auto h = id.find(" holding"); h != std::string::npos)
                id = id.substr(0, h) + " holding*";
            ++byAction[id];
        }
        std::vector<std::pair<int, std::string>> actionsSorted;
        for (const auto& [k, v] : byAction) actionsSorted.push_back({v, k});
        std::sort(actionsSorted.rbegin(), actionsSorted.rend());
        for (std::size_t i = 0; i < actionsSorted.size() && i < 40; ++i) {
            std::fprintf(stderr, "  action %7d  %s\n", actionsSorted[i].first,
                         actionsSorted[i].second.c_str());
        }
        int b = 0;
        // b follows the flag variables in their listed order, matching each to its bit by
        // position.
        for (const auto& v : kyrvo::stateVariables()) {
            if (v.type == kyrvo::StateVariable::Type::Flag) {
                std::fprintf(stderr, "  %-18s %6.1f%%\n", std::string(v.name).c_str(),
                             100.0 * trueCount[b] / g.nodes.size());
                ++b;
            }
        }
        for (std::size_t j = 0; j < values.size(); ++j)
            std::fprintf(stderr, "  number %zu: %zu values\n", j, values[j].size());
    }
    for (const NamedWay& w : ways) {
        if (w.name != explain) continue;
        // Where the way ends, every action there and where it leads.
        std::uint32_t at = 0;
        // Replays the named way on the graph from the root. Each action id is looked up among the
        // situation's actions and followed to its target.
        for (std::uint32_t id : w.actions) {
            const Node& node = g.nodes[at];
            for (std::uint32_t k = 0; k < node.actionCount; ++k) {
                if (g.actionPool[node.actions + k] == id) {
                    at = g.targets[node.actions + k];
                    break;
                }
            }
            // The way cannot be followed past an untried or failed transition. Then nothing is
            // printed and the loop over the ways stops.
            if (at == kUntried || at == kFailed) break;
        }
        if (at == kUntried || at == kFailed) break;
        auto describe = [&](std::uint32_t u) {
            return std::string(statusName(g.nodes[u].status)) +
                   (analysis.isLive[u] ? " live" : "") +
                   (analysis.isDeadEnd[u] ? " dead-end" : "") + " [" +
                   g.strings[g.nodes[u].windows] + " | " + g.strings[g.nodes[u].waiting] + "]";
        };
        std::fprintf(stderr, "situation %u: %s\n", at, describe(at).c_str());
        const Node& node = g.nodes[at];
        // Lists every action at the end of the way, tried or not, with its target or "untried" or
        // "failed".
        for (std::uint32_t k = 0; k < node.actionCount; ++k) {
            const std::uint32_t t = g.targets[node.actions + k];
            std::fprintf(stderr, "  %-40s -> %s\n",
                         g.strings[g.actionPool[node.actions + k]].c_str(),
                         t == kUntried  ? "untried"
                         : t == kFailed ? "failed"
                                        : (std::to_string(t) + " " + describe(t)).c_str());
        }
    }
    // The report goes to stdout in one format, and --json-file adds a JSON copy whichever format
    // is printed.
    std::cout << (json ? jsonReport(g, analysis, stats, ways)
                       : textReport(g, analysis, stats, ways));
    if (!jsonFile.empty()) std::ofstream(jsonFile) << jsonReport(g, analysis, stats, ways);

    // With --json, the hint and rewind reports go to stderr, so that stdout holds the JSON alone.
    std::fputs(hintReport(g, hintCheck).c_str(), json ? stderr : stdout);
    std::fputs(rewindReport(g, rewindCheck).c_str(), json ? stderr : stdout);
    // The exit status is 1 when any action failed or any hint or rewind check was wrong, even
    // without --strict.
    int status =
        g.failures.empty() && hintCheck.wrongCount == 0 && rewindCheck.wrongCount == 0 ? 0 : 1;
    // Each way is played by a replayer of its own, as fresh as the search's first.
    auto walkText = [&](const NamedWay& w) {
        Replayer replayer(rules, folder);
        const Playing playing(replayer);
        return walkthrough(replayer, g, w);
    };
    // One pass over the ways serves both options. The --write-walk file is written once, and
    // clearing walkFile marks its way as found.
    if (!walkFile.empty() || !walksDir.empty()) {
        for (const NamedWay& w : ways) {
            if (!walksDir.empty()) {
                std::filesystem::create_directories(walksDir);
                std::ofstream(std::filesystem::path(walksDir) / (w.name + ".walk")) << walkText(w);
            }
            if (!walkFile.empty() && w.name == wayName) {
                std::ofstream(walkFile) << walkText(w);
                walkFile.clear();
            }
        }
        // If walkFile is still set after the loop, no way had the name given by --way.
        if (!walkFile.empty()) {
            std::fprintf(stderr, "kyrvo-explore: no way named %s\n", wayName.c_str());
            status = 1;
        }
    }
    if (!mapFile.empty()) std::ofstream(mapFile) << puzzleMap(analysis);

    // The strict checks gather every problem before reporting, so one run lists them all.
    if (strict) {
        std::vector<std::string> problems;
        if (!stats.complete) problems.push_back("the search was cut short");
        // The menu's search seeks no victory, so a missing victory is a problem only for the
        // story.
        if (analysis.victory == kNone && rules.seeksVictory)
            problems.push_back("the victory cannot be reached");
        if (!g.failures.empty())
            problems.push_back(std::to_string(g.failures.size()) + " failures");
        if (stats.inconsistent) {
            problems.push_back(std::to_string(stats.inconsistent) +
                               " transitions led elsewhere when played again");
        }
        // An unreadable check file becomes one more problem rather than ending the run, and the
        // list then counts as empty.
        std::set<std::string> reviewed;
        try {
            if (!checkFile.empty()) {
                for (const std::string& c : readList(checkFile)) reviewed.insert(c);
            }
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        std::set<std::string> found;
        for (const std::string& c : deadEndCauses(analysis)) found.insert(c);
        // The found causes and the reviewed list are compared both ways: a new dead end and one no
        // longer found both fail. With --strict alone the list is empty, so any dead end fails.
        for (const std::string& c : found) {
            if (!reviewed.count(c)) problems.push_back("a dead end nobody reviewed: " + c);
        }
        for (const std::string& c : reviewed) {
            if (!found.count(c)) problems.push_back("a reviewed dead end no longer found: " + c);
        }
        for (const std::string& p : problems)
            std::fprintf(stderr, "kyrvo-explore: %s\n", p.c_str());
        if (!problems.empty()) status = 1;
    }
    return status;
}

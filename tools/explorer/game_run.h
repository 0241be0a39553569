#pragma once
// One game the replayer plays: the platform and the game on it, the way being replayed and
// what the player did and was told in it so far.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "explore_platform.h"
#include "model.h"

namespace kyrvo::explore {

class Policy;

struct GameRun {
    explicit GameRun(const std::filesystem::path& folder) : platform(folder) {}
    ExplorePlatform platform;  // declared first: it outlives the game
    std::unique_ptr<Game> game;
    const std::vector<const Action*>* way = nullptr;
    std::size_t next = 0;
    Policy* policy = nullptr;
    // The actions taken so far (the way's, then the policy's), one a line: a crash handler
    // says how the game got where it failed without building any text.
    std::string wayText;
    std::vector<std::string> waits;  // what the game waits for, innermost last
    // What the player typed and answered yes or no to, with the depth of the handler that asked
    // (the number of waits around it): that handler, still running, may act on it later (the
    // telephone on the number dialled). Forgotten once that handler is done.
    std::vector<std::pair<std::size_t, std::string>> told;
    // The actions of this game after which the search does not go on (they changed the slot
    // files); part of the situation, so that it never merges with one that did not.
    std::string beyond;
    std::map<std::string, int> uses;  // of the controls the rules allow only so often
    // The uses as they were before the last action taken where nothing else was waited for:
    // F9 takes that action back, and the uses it made with it.
    std::map<std::string, int> usesBeforeTop;
    bool rewound = false;  // F9 was pressed: the windows it brought back get the reaction time
    unsigned long long acted = 0;  // actions executed so far
    std::string lastBox;
    std::size_t boxes = 0;  // boxes answered so far
    // The click last played where nothing else was waited for, and what the game showed and
    // played until the situation after it was seen: a click that changed and issued nothing.
    const Action* lastTopClick = nullptr;
    std::string keyBefore;
    std::size_t issuedBefore = 0;
    bool writeWalk = false;
    bool pastEnd = false;  // the way may go on after an ending (a walkthrough's closing steps)
    std::vector<std::string> walk;
    Observation seen;
};

}  // namespace kyrvo::explore

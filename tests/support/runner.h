#pragma once
// Runs one walkthrough script against the game on the scripted platform. Each kind of step has
// its handler in a table: the preparations (preparation_steps.h), the player's steps
// (player_steps.h) and the expectations (expectations.h).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/script.h"
#include "support/scripted_platform.h"

namespace kyrvo {
class Game;
}

namespace kyrvo::testing {

struct RunnerState;

struct RunResult {
    bool passed = true;
    int line = 0;
    std::string message;  // what was expected and what was found
    std::string file;     // where that line is, when it is in an included part
};

class Runner : public Driver {
  public:
    // The script runs with this program folder, which must exist and be empty.
    Runner(std::vector<Step> steps, std::filesystem::path programFolder);
    ~Runner() override;

    RunResult run();
    void pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) override;

    // Every sound file the game plays and the six story videos (for `assets all`).
    static const std::vector<std::string>& assetFiles();
    // Writes each of them into the program folder as an empty file: the game only asks
    // whether a file is there.
    static void writeAssetFiles(const std::filesystem::path& programFolder);

  private:
    void execute(const Step& step);

    std::vector<Step> steps_;
    size_t next_ = 0;
    int lastLine_ = 0;
    std::string lastFile_;
    std::filesystem::path folder_;
    ScriptedPlatform platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<RunnerState> state_;  // what the steps act on, once the game is there
    bool started_ = false;
};

// Runs a script file in a fresh temporary program folder, removed afterwards.
RunResult runScriptFile(const std::filesystem::path& file);

}  // namespace kyrvo::testing

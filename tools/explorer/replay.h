#pragma once
// Plays a way (a list of actions) from a fresh game, then lets a policy choose each next action
// while the game runs on. The game cannot be copied, so a situation is reached again by
// replaying the way to it. The replayer is the driver of the scripted platform: whenever the
// game waits for the player (at the top, or inside a box or a modal window) it lets the player's
// reaction time pass, then takes the next action of the way, or asks the policy once the way is
// used up; when the policy stops, the game is abandoned by unwinding.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_run.h"
#include "model.h"
#include "reach.h"
#include "screen.h"
#include "situation.h"
#include "support/scripted_platform.h"

namespace kyrvo::explore {

class Policy {
  public:
    virtual ~Policy() = default;
    // Where the game waits for the player after the way: the action to take, or nullptr to stop.
    virtual const Action* next(const Observation& seen) = 0;
};

struct Outcome {
    enum class Kind { Reached, Stopped, Crash, RunnerError };
    Kind kind = Kind::Reached;
    Observation seen;     // where the way led (Reached without a policy; the program's end)
    std::string message;  // what failed (Crash, RunnerError)
    std::vector<std::string> walk;  // the way as walkthrough lines, when asked for
};

class Replayer : public testing::Driver {
  public:
    // The folder is the program folder of every replay; it is emptied and prepared each time.
    Replayer(const Rules& rules, std::filesystem::path folder);
    ~Replayer() override;

    // Without a policy the run stops at the first decision after the way and looks at it.
    // Past an ending a way may go on only when asked (the closing steps of a walkthrough).
    Outcome run(const std::vector<const Action*>& way, Policy* policy = nullptr,
                bool writeWalk = false, bool pastEnd = false);

    void pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) override;

    // The actions played so far in the current run, one a line, for a crash handler that must
    // say how the game got where it failed (it allocates nothing).
    std::string_view wayPlayed() const;

    // Clicks that expected an answer (a button, a place with a pointer of its own) and left the
    // situation as it was with nothing shown, played, or said: their ids, as found.
    const std::vector<std::string>& silentClicks() const { return silent_; }

  private:
    void decide(const std::function<bool()>& done);
    void letGo();
    // Plays an action of the way or the policy, noting it in the way played and in what the
    // search goes no further after.
    void play(const Action& action);
    void noteBox(const MessageBox& box);
    Observation observe();
    std::size_t issued() const;
    Screen screen();
    void execute(const Action& action);
    void waitForChange();
    void prepareFolder();
    // A walkthrough line of what was played, when the run writes them.
    void log(std::string step);

    const Rules& rules_;
    std::filesystem::path folder_;
    std::unique_ptr<GameRun> run_;
    bool folderDirty_ = true;
    std::vector<std::string> silent_;
    ReachCache reach_;
    SituationText situation_{rules_};
};

}  // namespace kyrvo::explore

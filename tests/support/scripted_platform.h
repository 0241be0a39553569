#pragma once
// The platform of the tests: no window, no sleep, no real time. Timers run on a virtual clock,
// boxes and modal windows hand control to a driver (the walkthrough runner) that answers them
// from its script, and every sound and opened address is recorded.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "core/video_playback.h"
#include "platform/files/folder_store.h"

namespace kyrvo::testing {

// Whoever plays the player: called whenever the game waits for an answer or a closed window.
class Driver {
  public:
    virtual ~Driver() = default;
    // Acts as the player until `done` holds. `waitingFor` names what the game waits for.
    virtual void pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) = 0;
};

// Thrown by quit(): the program ends at once, unwinding every handler.
struct ProgramEnded {};

class ScriptedPlatform : public Platform {
  public:
    using Clock = std::chrono::system_clock;
    using TimePoint = std::chrono::time_point<Clock, std::chrono::milliseconds>;

    explicit ScriptedPlatform(std::filesystem::path folder);
    ~ScriptedPlatform() override;

    void setDriver(Driver* driver) { driver_ = driver; }

    // --- virtual time
    void setClock(const DateTime& when);
    // Lets virtual time pass; due timer ticks run in time order.
    void advance(long long ms);
    long long elapsedMs() const;
    // How long until the next timer tick is due, or nothing while no timer runs: lets a tool
    // step time from one tick to the next.
    std::optional<long long> msToNextTick() const;

    // --- what the game asked for
    struct OpenBox {
        MessageBox box;
        std::optional<Answer> answer;
    };
    struct OpenInput {
        std::string prompt, title;
        std::optional<std::string> typed;
    };
    // Every box and input box waiting for an answer, innermost last.
    OpenBox* topBox() { return boxes_.empty() ? nullptr : boxes_.back(); }
    OpenInput* topInput() { return inputs_.empty() ? nullptr : inputs_.back(); }
    bool anyDialogOpen() const { return !boxes_.empty() || !inputs_.empty(); }
    // The innermost modal scene that is still waited for, or nullptr.
    Scene* topModal() const { return modal_.empty() ? nullptr : modal_.back(); }
    // What the player faces first: the newest of the open boxes, input boxes and modal windows.
    // A box opened before a modal window waits beneath it until that window has closed.
    enum class WaitKind { Box, Input, Modal };
    std::optional<WaitKind> topWait() const {
        return waits_.empty() ? std::nullopt : std::optional(waits_.back());
    }

    // Every sound played or stopped, in order, as the walkthroughs name it: "Play Files\h1.mp3",
    // "Stop Files\lounge.mid".
    const std::vector<std::string>& mediaCommands() const { return media_; }
    // Every subtitle put up, in order; taking one down is not one.
    struct ShownSubtitle {
        std::string form;
        std::string words;
        int ms = 0;
        long long at = 0;  // elapsedMs() when it went up
    };
    const std::vector<ShownSubtitle>& subtitles() const { return subtitles_; }
    // Every line of the game's own put up in the same band, in order.
    const std::vector<ShownSubtitle>& lines() const { return lines_; }
    // Whether a scene's window says that it waits for a click: it has waited, and not been
    // touched, for the prompt's delay.
    bool promptShowing(const Scene& scene) const;
    // The player acted in a scene's window: a prompt there starts its wait anew.
    void touched(const Scene& scene);
    const std::vector<std::string>& openedUrls() const { return urls_; }
    bool ended() const { return ended_; }
    void setVideoLength(std::optional<double> seconds) { videoLength_ = seconds; }
    std::optional<double> videoLength() const { return videoLength_; }

    // --- Platform
    std::unique_ptr<Window> createWindow(Scene& scene) override;
    void runModal(Scene& scene) override;
    Answer messageBox(const MessageBox& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    void play(Sound sound) override;
    void stop(Sound sound) override;
    // Opens the video's file in the program folder; it plays for the script's length.
    std::unique_ptr<VideoPlayback> createVideoPlayback(Video video) override;
    void openUrl(const std::string& address) override;
    [[noreturn]] void quit() override;
    DateTime now() override;
    std::string shortDate(const DateTime& when) override;
    std::string decimalSeparator() override { return ","; }
    std::filesystem::path programFolder() override { return folder_; }
    bool programFileExists(std::string_view gamePath) override {
        return files::FolderStore([this] { return folder_; }, files::Flush::No).exists(gamePath);
    }
    void subtitle(Scene& scene, const std::string& words, int ms) override;
    void line(Scene& scene, const std::string& words, int ms) override;
    void waitForClick(Scene& scene, bool waiting) override;
    // The data folder's files as on the desktop, written beside and moved over, but not
    // flushed: a test's files need not outlive a power cut.
    Store& store() override { return store_; }
    // Plants a failure after the next replace has written its new file and before that file
    // would take the old one's place: what a crash or a failing disk at that moment leaves.
    void failNextReplaceBeforeRename(std::error_code error) { store_.planted = error; }

  private:
    friend class ScriptedWindow;
    struct RunningTimer {
        Scene* scene;
        std::string name;
        int interval;
        TimePoint due;
        unsigned long long order;
    };
    void timerChanged(Scene& scene, const Control& timer);
    void dropTimers(Scene& scene);
    void windowGone(const Scene& scene);
    Driver& driver();

    std::filesystem::path folder_;
    Driver* driver_ = nullptr;
    TimePoint now_;
    TimePoint start_;
    std::vector<RunningTimer> timers_;
    unsigned long long timerOrder_ = 0;
    std::vector<OpenBox*> boxes_;
    std::vector<OpenInput*> inputs_;
    std::vector<Scene*> modal_;
    std::vector<WaitKind> waits_;
    std::vector<std::string> media_;
    std::vector<ShownSubtitle> subtitles_;
    std::vector<ShownSubtitle> lines_;
    struct Waiting {
        const Scene* scene;
        long long since;  // the wait began, or the player last acted in the window
    };
    std::vector<Waiting> waiting_;
    std::vector<std::string> urls_;
    std::optional<double> videoLength_;
    bool ended_ = false;
    // The data folder's store, with a door for a failure planted between write and move.
    class ScriptedStore final : public files::FolderStore {
      public:
        explicit ScriptedStore(ScriptedPlatform& platform)
            : FolderStore([&platform] { return platform.dataFolder(); }, files::Flush::No) {}
        std::error_code planted;

      protected:
        std::error_code beforeMove() override { return std::exchange(planted, {}); }
    };
    ScriptedStore store_{*this};
};

}  // namespace kyrvo::testing

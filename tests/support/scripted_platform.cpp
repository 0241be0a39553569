/*
 * Stands in for the desktop platform during a script. Time is a virtual clock that moves only
 * through advance and setClock, and sounds, subtitles, lines and addresses are logged in lists for
 * the expectations to read. Timers of each scene live in timers_, and advance fires them in due
 * order. runModal, messageBox and inputBox each push onto a wait stack and hand control back to
 * the driver, which executes further steps until the wait is answered. A guard pops the stack as
 * each of these calls returns. quit marks the program ended and throws ProgramEnded.
 */
#include "support/scripted_platform.h"

#include <algorithm>
#include <stdexcept>

#include "core/scene.h"
#include "core/text.h"

namespace kyrvo::testing {

using namespace std::chrono;

class ScriptedWindow : public Window {
  public:
    ScriptedWindow(ScriptedPlatform& platform, Scene& scene) : platform_(platform), scene_(scene) {
        for (const auto& c : scene.controls()) {
            // Each timer control is handed to timerChanged, which keeps only the enabled ones with
            // a positive interval.
            if (c.kind() == ControlKind::Timer) platform_.timerChanged(scene_, c);
        }
    }
    ~ScriptedWindow() override {
        // A scene that loses its window loses its timers and its click wait, so no tick reaches it
        // afterwards.
        platform_.dropTimers(scene_);
        platform_.windowGone(scene_);
    }
    void show(bool) override {}
    void hide() override {}
    void controlChanged(const Control& c) override {
        if (c.kind() == ControlKind::Timer) platform_.timerChanged(scene_, c);
    }

  private:
    ScriptedPlatform& platform_;
    Scene& scene_;
};

namespace {

// A video whose file plays for the length the script gives, on the virtual clock.
class ScriptedVideoPlayback : public VideoPlayback {
  public:
    ScriptedVideoPlayback(ScriptedPlatform& p, const std::string& file) : platform_(p) {
        std::error_code ec;
        // The video opens only if its file is a regular file under the program folder, and an
        // error while checking counts as missing.
        opened_ = !file.empty() && std::filesystem::is_regular_file(
                                       platform_.programFolder() / toPortablePath(file), ec);
    }
    bool showIn(Window&) override { return opened_; }
    bool play() override {
        if (!opened_) return false;
        // The start is recorded on the first play only, so a later play does not restart the
        // position.
        if (!startedAt_) startedAt_ = platform_.elapsedMs();
        return true;
    }
    bool stop() override { return opened_; }
    std::optional<double> length() override {
        if (!opened_) return std::nullopt;
        return platform_.videoLength();
    }
    std::optional<double> position() override {
        const auto whole = length();
        if (!whole) return std::nullopt;
        if (!startedAt_) return 0.0;
        // For example, a video started at 1000 ms and read at 3500 ms has played 2.5 s, which a
        // length of 2 s caps to 2.0.
        const double played = static_cast<double>(platform_.elapsedMs() - *startedAt_) / 1000.0;
        return std::min(played, *whole);
    }

  private:
    ScriptedPlatform& platform_;
    bool opened_ = false;
    std::optional<long long> startedAt_;
};

ScriptedPlatform::TimePoint toTimePoint(const DateTime& t) {
    const sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} /
                         std::chrono::day{static_cast<unsigned>(t.day)};
    return time_point_cast<milliseconds>(day) + hours{t.hour} + minutes{t.minute} +
           seconds{t.second} + milliseconds{t.millisecond};
}

}  // namespace

ScriptedPlatform::ScriptedPlatform(std::filesystem::path folder) : folder_(std::move(folder)) {
    // start_ equals now_, so elapsedMs begins at 0.
    now_ = start_ = toTimePoint({2026, 12, 13, 10, 20, 30, 0});
}

ScriptedPlatform::~ScriptedPlatform() = default;

Driver& ScriptedPlatform::driver() {
    if (!driver_) throw std::logic_error("the scripted platform has no driver");
    return *driver_;
}

void ScriptedPlatform::setClock(const DateTime& when) {
    const TimePoint next = toTimePoint(when);
    // Running timers keep their distance to their next tick.
    for (auto& t : timers_) t.due += next - now_;
    // start_ moves by the same amount, so setClock leaves elapsedMs unchanged.
    start_ += next - now_;
    now_ = next;
}

long long ScriptedPlatform::elapsedMs() const {
    return (now_ - start_).count();
}

std::optional<long long> ScriptedPlatform::msToNextTick() const {
    std::optional<long long> next;
    for (const auto& t : timers_) {
        // A timer that is already overdue counts as 0, and when no timer runs the result is
        // nullopt.
        const long long in = std::max<long long>(0, (t.due - now_).count());
        if (!next || in < *next) next = in;
    }
    return next;
}

void ScriptedPlatform::advance(long long ms) {
    const TimePoint target = now_ + milliseconds{ms};
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // Timers due after the target wait for a later advance.
            if (it->due > target) continue;
            // The earliest due time goes first, and on a tie the timer that started earlier (the
            // lower order) goes first.
            if (next == timers_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order)) {
                next = it;
            }
        }
        if (next == timers_.end()) break;
        // The clock never moves back, so an overdue timer fires at the current time.
        if (next->due > now_) now_ = next->due;
        // The next due time is set before the tick. For example, advancing a 100 ms timer by 350
        // ms fires it at 100, 200 and 300 ms, and leaves it due at 400 ms.
        next->due += milliseconds{next->interval};
        // The scene and name are copied out because the tick can erase or add timers, which would
        // leave next dangling.
        Scene* scene = next->scene;
        const std::string name = next->name;  // the tick may change the timer list
        scene->tick(name);
    }
    // After the last tick the clock still moves on to the target.
    if (target > now_) now_ = target;
}

void ScriptedPlatform::timerChanged(Scene& scene, const Control& timer) {
    // The old entry is removed first, so a changed timer starts its interval again from now.
    std::erase_if(timers_, [&](const RunningTimer& t) {
        return t.scene == &scene && t.name == timer.name();
    });
    if (timer.enabled && timer.interval > 0) {
        // timerOrder_ only grows, so it records which timer started first and settles ties in
        // advance.
        timers_.push_back({&scene, timer.name(), timer.interval,
                           now_ + milliseconds{timer.interval}, timerOrder_++});
    }
}

void ScriptedPlatform::dropTimers(Scene& scene) {
    std::erase_if(timers_, [&](const RunningTimer& t) { return t.scene == &scene; });
}

std::unique_ptr<Window> ScriptedPlatform::createWindow(Scene& scene) {
    return std::make_unique<ScriptedWindow>(*this, scene);
}

namespace {
// Waits end in the reverse order they began: each is a call that returns before its caller's.
template <class T>
struct Pop {
    std::vector<T>& stack;
    std::vector<ScriptedPlatform::WaitKind>& waits;
    ~Pop() {
        stack.pop_back();
        waits.pop_back();
    }
};
}  // namespace

void ScriptedPlatform::runModal(Scene& scene) {
    modal_.push_back(&scene);
    waits_.push_back(WaitKind::Modal);
    Pop<Scene*> pop{modal_, waits_};
    // The wait ends when the scene hides, and the Pop guard pops both stacks even if pumpUntil
    // throws a Failure or ProgramEnded.
    driver().pumpUntil([&] { return !scene.isShown(); }, "the modal window " + scene.form());
}

Answer ScriptedPlatform::messageBox(const MessageBox& box) {
    OpenBox open{box, std::nullopt};
    // open lives in this stack frame, so the pointer in boxes_ is valid only until the guard
    // removes it when the call returns.
    boxes_.push_back(&open);
    waits_.push_back(WaitKind::Box);
    Pop<OpenBox*> pop{boxes_, waits_};
    driver().pumpUntil([&] { return open.answer.has_value(); },
                       "the message box \"" + box.title + "\" \"" + box.text + "\"");
    return *open.answer;
}

std::string ScriptedPlatform::inputBox(const std::string& prompt, const std::string& title) {
    OpenInput open{prompt, title, std::nullopt};
    inputs_.push_back(&open);
    waits_.push_back(WaitKind::Input);
    Pop<OpenInput*> pop{inputs_, waits_};
    driver().pumpUntil([&] { return open.typed.has_value(); },
                       "the input box \"" + prompt + "\" \"" + title + "\"");
    return *open.typed;
}

void ScriptedPlatform::play(Sound sound) {
    media_.push_back("Play " + soundFile(sound));
}

void ScriptedPlatform::stop(Sound sound) {
    media_.push_back("Stop " + soundFile(sound));
}

std::unique_ptr<VideoPlayback> ScriptedPlatform::createVideoPlayback(Video video) {
    return std::make_unique<ScriptedVideoPlayback>(*this, videoFile(video));
}

void ScriptedPlatform::subtitle(Scene& scene, const std::string& words, int ms) {
    // Empty words are not logged, and each entry carries the elapsed time at which it was shown.
    if (!words.empty()) subtitles_.push_back({scene.form(), words, ms, elapsedMs()});
}

void ScriptedPlatform::line(Scene& scene, const std::string& words, int ms) {
    if (!words.empty()) lines_.push_back({scene.form(), words, ms, elapsedMs()});
}

void ScriptedPlatform::waitForClick(Scene& scene, bool waiting) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.scene == &scene; });
    // Calling this again restarts the wait time of a scene that was already waiting.
    if (waiting) waiting_.push_back({&scene, elapsedMs()});
}

bool ScriptedPlatform::promptShowing(const Scene& scene) const {
    for (const Waiting& w : waiting_) {
        // The prompt counts as showing once the scene has waited kClickPromptDelayMs since the
        // last waitForClick or touched call.
        if (w.scene == &scene) return elapsedMs() - w.since >= kClickPromptDelayMs;
    }
    return false;
}

void ScriptedPlatform::touched(const Scene& scene) {
    for (Waiting& w : waiting_) {
        // Touching a waiting scene restarts its delay before the prompt shows.
        if (w.scene == &scene) w.since = elapsedMs();
    }
}

void ScriptedPlatform::windowGone(const Scene& scene) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.scene == &scene; });
}

void ScriptedPlatform::openUrl(const std::string& address) {
    urls_.push_back(address);
}

void ScriptedPlatform::quit() {
    ended_ = true;
    // The exception unwinds out of the game code to the runner, which lets only expectations
    // follow.
    throw ProgramEnded{};
}

DateTime ScriptedPlatform::now() {
    // The virtual time is split into a calendar day and a time of day, with no time zone applied.
    const sys_days day = floor<days>(now_);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> time{now_ - day};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::string ScriptedPlatform::shortDate(const DateTime& when) {
    // Day, month and year are joined with dots, without leading zeros.
    return std::to_string(when.day) + "." + std::to_string(when.month) + "." +
           std::to_string(when.year);
}

}  // namespace kyrvo::testing

#include "platform/player/remote_media.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/player/wire.h"

extern char** environ;

namespace kyrvo::player {

namespace {

using Clock = std::chrono::steady_clock;

// A player that answers no question in this long hangs, and is ended.
constexpr std::chrono::seconds kLongestAnswer{5};
// Long enough for GStreamer to build its registry on a slow machine's first start.
constexpr std::chrono::seconds kLongestStart{20};
// A player that does not end this long after the game said goodbye is made to.
constexpr std::chrono::seconds kLongestGoodbye{2};

// How long the answer about a stream stands for the getters that follow it, while nothing was
// asked of the stream and it did not change: a tick of the video player reads it several times.
constexpr std::chrono::milliseconds kAnswerKept{20};
// And for a stream that is ready, with its length known, that plays or is paused: the player
// tells of every change of status, size or playing, and the position moves with the clock,
// which the player's pipeline follows too. The video player's count-down reads it ten times a
// second; a question each time cost the game more than its own drawing.
constexpr std::chrono::milliseconds kSettledAnswerKept{500};

std::atomic<std::uint64_t> questions{0};

// The number the player's socket has in the player.
constexpr int kPlayerSocket = 3;

std::string describeEnd(int status) {
    if (WIFSIGNALED(status)) {
        const char* name = strsignal(WTERMSIG(status));
        return std::string("the media player stopped: ") + (name ? name : "a signal");
    }
    if (WIFEXITED(status)) {
        return "the media player ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return "the media player stopped";
}

class Link;

// The streams alive in this process, by their number, for the links' callbacks.
class Streams {
  public:
    struct Entry {
        const Link* link;
        media::Changed changed;
        media::Frame frame;
        void* context;
        // Counts the changes heard, so the stream knows its last answer is old.
        std::atomic<unsigned>* heard;
    };
    static Streams& get() {
        static Streams* all = new Streams;  // threads may still read it while the program ends
        return *all;
    }
    std::uint32_t add(const Entry& e) {
        const std::lock_guard<std::mutex> hold(lock_);
        const std::uint32_t id = ++last_;
        live_[id] = e;
        return id;
    }
    // Once this returns, no callback for the stream runs or will run.
    void remove(std::uint32_t id) {
        const std::lock_guard<std::mutex> hold(lock_);
        live_.erase(id);
    }
    void changed(const Link* link, std::uint32_t id) {
        const std::lock_guard<std::mutex> hold(lock_);
        auto it = live_.find(id);
        if (it != live_.end() && it->second.link == link) tell(it->second);
    }
    void frame(const Link* link, const Message& m) {
        Fields f(m.body);
        const int width = f.get<std::int32_t>(), height = f.get<std::int32_t>(),
                  stride = f.get<std::int32_t>();
        if (width <= 0 || height <= 0 || stride < width * 4 ||
            f.restSize() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {
            return;
        }
        const std::lock_guard<std::mutex> hold(lock_);
        auto it = live_.find(m.stream);
        if (it != live_.end() && it->second.link == link && it->second.frame) {
            it->second.frame(it->second.context, reinterpret_cast<const std::uint8_t*>(f.restData()),
                             width, height, stride);
        }
    }
    // The player of `link` is gone: each of its streams hears that it changed (to Failed).
    void lost(const Link* link) {
        const std::lock_guard<std::mutex> hold(lock_);
        for (auto& [id, e] : live_) {
            if (e.link == link) tell(e);
        }
    }

  private:
    // The stream's last answer is old now, and its owner hears so.
    static void tell(Entry& e) {
        ++*e.heard;
        if (e.changed) e.changed(e.context);
    }
    std::mutex lock_;
    std::uint32_t last_ = 0;
    std::map<std::uint32_t, Entry> live_;
};

// One player process and the socket to it.
class Link {
  public:
    // Starts `program` and waits until it has GStreamer started; nullptr, with `why`, when it
    // cannot be started or cannot play.
    static std::shared_ptr<Link> start(const std::string& program, std::string& why) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            why = std::string("no socket for the media player: ") + std::strerror(errno);
            return nullptr;
        }
        // Above the player's number, so that moving it there in the player clears its
        // close-on-exec; nothing else this process starts gets it.
        const int theirs = fcntl(ends[1], F_DUPFD_CLOEXEC, kPlayerSocket + 1);
        const int notMoved = errno;
        close(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, theirs, kPlayerSocket);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        std::string number = std::to_string(kPlayerSocket);
        char* argv[] = {const_cast<char*>(program.c_str()), number.data(), nullptr};
        pid_t pid = -1;
        const int failed = theirs < 0 ? notMoved
                                      : posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                                    argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (theirs >= 0) close(theirs);
        if (failed != 0) {
            close(ends[0]);
            why = program + ": cannot be started: " + std::strerror(failed);
            return nullptr;
        }
        auto link = std::shared_ptr<Link>(new Link(ends[0], pid));
        link->reader_ = std::thread([l = link.get()] { l->read(); });
        pthread_setname_np(link->reader_.native_handle(), "media link");
        std::unique_lock<std::mutex> hold(link->lock_);
        if (!link->ready_.wait_for(hold, kLongestStart,
                                   [&] { return link->hello_ || link->gone_; })) {
            link->why_ = program + ": did not start GStreamer in " +
                         std::to_string(kLongestStart.count()) + " s";
            link->kill();
        }
        if (link->hello_ && !link->gone_) return link;
        hold.unlock();
        link->finish();
        why = link->why();
        return nullptr;
    }

    ~Link() { finish(); }

    // Sends a message that has no answer. False once the player is gone.
    bool post(Kind kind, std::uint32_t stream, const std::string& body = {}) {
        const std::lock_guard<std::mutex> hold(sending_);
        return send(socket_, kind, stream, body);
    }

    // Sends a question and waits for its answer, which comes after everything sent before it
    // has been carried out. False when the player is gone, or took too long and was ended.
    bool ask(Kind kind, std::uint32_t stream, const std::string& body, Kind answer,
             Message& reply) {
        const std::lock_guard<std::mutex> one(asking_);
        {
            const std::lock_guard<std::mutex> hold(lock_);
            if (gone_) return false;
            reply_.reset();
            awaited_ = answer;
        }
        std::unique_lock<std::mutex> hold(lock_, std::defer_lock);
        if (!post(kind, stream, body)) {
            // The player is going: once the reader has seen it go, why() says how.
            hold.lock();
            answered_.wait_for(hold, kLongestGoodbye + std::chrono::seconds(1),
                               [&] { return gone_; });
            return false;
        }
        hold.lock();
        answered_.wait_for(hold, kLongestAnswer, [&] { return reply_ || gone_; });
        if (reply_) {
            reply = std::move(*reply_);
            reply_.reset();
            return true;
        }
        if (!gone_) {
            why_ = "the media player did not answer in " +
                   std::to_string(kLongestAnswer.count()) + " s";
            kill();
        }
        return false;
    }

    bool gone() const {
        const std::lock_guard<std::mutex> hold(lock_);
        return gone_;
    }
    std::string why() const {
        const std::lock_guard<std::mutex> hold(lock_);
        return why_.empty() ? std::string("the media player is gone") : why_;
    }

    // Ends the player: it sees the socket close, lets its streams go and ends; made to, when it
    // does not in time. Returns once it has.
    void finish() {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            leaving_ = true;
        }
        shutdown(socket_, SHUT_WR);
        if (reader_.joinable()) reader_.join();
        if (socket_ >= 0) close(socket_);
        socket_ = -1;
    }

    int process() const { return pid_; }

    // Streams of this player still held (counted by the client, under its lock).
    int held = 0;

  private:
    Link(int socket, pid_t pid) : socket_(socket), pid_(pid) {}

    // Under lock_: the player is made to end; the reader then sees it gone.
    void kill() {
        if (!reaped_) ::kill(pid_, SIGKILL);
    }

    void read() {
        Message m;
        while (receive(socket_, m)) {
            switch (m.kind) {
                case Kind::Hello: {
                    const std::lock_guard<std::mutex> hold(lock_);
                    hello_ = true;
                    ready_.notify_all();
                    break;
                }
                case Kind::NoMedia: {
                    const std::lock_guard<std::mutex> hold(lock_);
                    why_ = m.body;
                    break;
                }
                case Kind::Changed:
                    Streams::get().changed(this, m.stream);
                    break;
                case Kind::Frame:
                    Streams::get().frame(this, m);
                    break;
                default: {
                    const std::lock_guard<std::mutex> hold(lock_);
                    if (m.kind == awaited_) {
                        reply_ = std::move(m);
                        m = Message();
                        answered_.notify_all();
                    }
                    break;
                }
            }
        }
        const int status = reap();
        bool quietly = false;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            reaped_ = true;
            gone_ = true;
            quietly = leaving_ && why_.empty();
            if (why_.empty()) why_ = describeEnd(status);
            ready_.notify_all();
            answered_.notify_all();
        }
        if (!quietly) Streams::get().lost(this);
    }

    // Waits for the player to end, ending it when it takes too long; its exit status.
    int reap() {
        int status = 0;
        const auto due = Clock::now() + kLongestGoodbye;
        for (;;) {
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_ || (done < 0 && errno != EINTR)) return status;
            if (Clock::now() >= due) {
                ::kill(pid_, SIGKILL);
                while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
                }
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    int socket_;
    const pid_t pid_;
    std::thread reader_;
    std::mutex sending_;  // one message at a time
    std::mutex asking_;   // one question at a time
    mutable std::mutex lock_;
    std::condition_variable ready_, answered_;
    std::optional<Message> reply_;
    Kind awaited_{};
    bool hello_ = false, gone_ = false, reaped_ = false, leaving_ = false;
    std::string why_;
};

// The player of the moment, started with the first stream and ended when idle.
class Client {
  public:
    static Client& get() {
        static Client* client = new Client;  // its janitor waits for good
        return *client;
    }

    // Checks once that a player can be started and can play.
    bool begin(const std::string& program, std::string& fault) {
        std::unique_lock<std::mutex> hold(lock_);
        program_ = program;
        if (!ensure(fault)) return false;
        std::thread janitor([this] { tidy(); });
        pthread_setname_np(janitor.native_handle(), "media idle");
        janitor.detach();
        return true;
    }

    // The player for a new stream, started when none runs; nullptr with `why` when it cannot.
    std::shared_ptr<Link> take(std::string& why) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!ensure(why)) return nullptr;
        ++link_->held;
        return link_;
    }

    void release(const std::shared_ptr<Link>& link) {
        const std::lock_guard<std::mutex> hold(lock_);
        --link->held;
        if (link == link_ && link->held == 0) {
            lastRelease_ = Clock::now();
            idle_.notify_all();
        }
    }

    // The running player, if any.
    std::shared_ptr<Link> running() {
        const std::lock_guard<std::mutex> hold(lock_);
        return link_ && !link_->gone() ? link_ : nullptr;
    }

  private:
    // Under lock_.
    bool ensure(std::string& why) {
        if (link_ && !link_->gone()) return true;
        // A player that went (it crashed, or hung and was ended) keeps its own streams, which
        // report why; new streams get a new one.
        std::shared_ptr<Link> started = Link::start(program_, why);
        if (!started) return false;
        link_ = std::move(started);
        lastRelease_ = Clock::now();
        idle_.notify_all();
        return true;
    }

    // Ends the player once it has held no stream for kPlayerIdle.
    void tidy() {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            idle_.wait(hold, [this] { return link_ && link_->held == 0; });
            const auto due = lastRelease_ + kPlayerIdle;
            if (Clock::now() < due) {
                idle_.wait_until(hold, due);
                continue;
            }
            std::shared_ptr<Link> ending = std::move(link_);
            link_.reset();
            hold.unlock();
            ending->finish();
            ending.reset();
            hold.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable idle_;
    std::string program_;
    std::shared_ptr<Link> link_;
    Clock::time_point lastRelease_;
};

class RemoteStream final : public media::Stream {
  public:
    RemoteStream(const char* path, const media::VideoOut* video, media::Changed changed,
                 void* context) {
        link_ = Client::get().take(fault_);
        id_ = Streams::get().add(
            {link_.get(), changed, video ? video->frame : nullptr, context, &heard_});
        if (!link_) return;
        OpenRequest open;
        if (video) {
            open.video = true;
            open.window = video->window;
            open.scale = video->scale;
            open.frames = video->frame != nullptr;
        }
        // The module reads the sound's sink as each stream opens: as this process has it now.
        const char* sink = std::getenv(kSinkVariable);
        open.sinkSet = sink != nullptr;
        open.sink = sink ? sink : "";
        open.path = path ? path : "";
        link_->post(Kind::Open, id_, encode(open));
    }

    ~RemoteStream() override {
        Streams::get().remove(id_);
        if (!link_) return;
        Message closed;
        link_->ask(Kind::Close, id_, {}, Kind::Closed, closed);
        Client::get().release(link_);
    }

    void play() override { post(Kind::Play); }
    void stop() override { post(Kind::Stop); }
    void expose() override { post(Kind::Expose); }
    void setVolume(double gain) override { post(Kind::Volume, Body().put(gain).bytes()); }

    media::Status status() const override { return state().status; }
    bool playing() const override { return state().playing; }
    std::int64_t durationMs() const override { return state().duration; }
    std::int64_t positionMs() const override { return state().position; }
    void shownSize(int& width, int& height) const override {
        const State s = state();
        width = s.width;
        height = s.height;
    }
    bool drawsIntoWindow() const override { return state().drawn; }
    std::string error() const override { return state().error; }

  private:
    using State = StreamState;

    void post(Kind kind, const std::string& body = {}) {
        ++heard_;  // what is asked next comes after this
        if (link_) link_->post(kind, id_, body);
    }

    // One question answers all the stream's getters: an answer is used again for
    // kAnswerKept, and a settled stream's for kSettledAnswerKept, unless something was asked of
    // the stream or it changed meanwhile.
    State state() const {
        const std::lock_guard<std::mutex> hold(answerLock_);
        const auto now = Clock::now();
        if (answer_ && answerHeard_ == heard_) {
            const auto age = now - answeredAt_;
            if (age < kAnswerKept) return *answer_;
            if (age < kSettledAnswerKept && settled(*answer_)) return movedOn(*answer_, age);
        }
        const unsigned heard = heard_;
        State s = ask();
        answer_ = s;
        answerHeard_ = heard;
        answeredAt_ = now;
        return s;
    }

    static bool settled(const State& s) {
        return s.status == media::Status::Ready && s.duration >= 0 && s.position >= 0;
    }

    // The answer as it stands `age` later: a playing stream's position moved on with the clock,
    // short of the end, which the player tells of itself.
    static State movedOn(State s, Clock::duration age) {
        if (!s.playing) return s;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(age).count();
        s.position = std::min<std::int64_t>(s.position + ms, std::max(s.position, s.duration - 1));
        return s;
    }

    State ask() const {
        ++questions;
        State s;
        Message reply;
        if (!link_ || !link_->ask(Kind::Ask, id_, {}, Kind::State, reply)) {
            s.error = link_ ? link_->why() : fault_;
            return s;
        }
        return decodeState(reply.body);
    }

    std::shared_ptr<Link> link_;
    std::string fault_;
    std::uint32_t id_ = 0;
    std::atomic<unsigned> heard_{0};
    mutable std::mutex answerLock_;
    mutable std::optional<State> answer_;
    mutable unsigned answerHeard_ = 0;
    mutable Clock::time_point answeredAt_;
};

void startNothing() {}

media::Stream* openRemote(const char* path, const media::VideoOut* video, media::Changed changed,
                          void* context) {
    return new RemoteStream(path, video, changed, context);
}

const char* remoteAudioOutput() {
    static std::mutex lock;
    static std::string output;
    const std::lock_guard<std::mutex> hold(lock);
    if (output.empty()) {
        std::string why;
        std::shared_ptr<Link> link = Client::get().take(why);
        Message reply;
        if (link && link->ask(Kind::AskOutput, 0, {}, Kind::Output, reply)) output = reply.body;
        if (link) Client::get().release(link);
    }
    return output.c_str();
}

int remoteLivePipelines() {
    std::shared_ptr<Link> link = Client::get().running();
    Message reply;
    if (!link || !link->ask(Kind::AskLive, 0, {}, Kind::Live, reply)) return 0;
    return Fields(reply.body).get<std::int32_t>();
}

const media::Api kRemoteApi{media::kApiVersion, &startNothing, &openRemote, &remoteAudioOutput,
                            &remoteLivePipelines};

}  // namespace

const media::Api* remoteMediaApi(const std::string& program, std::string& fault) {
    static std::once_flag once;
    static const media::Api* api = nullptr;
    static std::string firstFault;
    std::call_once(once, [&] {
        if (Client::get().begin(program, firstFault)) api = &kRemoteApi;
    });
    fault = firstFault;
    return api;
}

std::uint64_t questionsAsked() {
    return questions;
}

int playerProcess() {
    const std::shared_ptr<Link> link = Client::get().running();
    return link ? link->process() : 0;
}

}  // namespace kyrvo::player

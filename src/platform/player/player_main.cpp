// kyrvo-media-player: the game's sounds and videos, played in a process of their own. The game
// starts it at its first sound or video and ends it once nothing has played for a while, so
// that what GStreamer loads (its libraries, plugins and registry, which no process can unload)
// goes with it, and so that a file that brings GStreamer down takes only this process along.
//
//   kyrvo-media-player FD   FD: the socket to the game, already open
//
// It opens the media module lying beside it, starts GStreamer and says Hello; then it carries
// out what the game asks, in order, and ends when the game closes the socket.

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/player/module_loader.h"
#include "platform/player/wire.h"

namespace kyrvo::player {
namespace {

class Player {
  public:
    Player(int socket, const media::Api& api) : socket_(socket), api_(api) {}

    // Carries out the game's messages until it closes the socket; then lets every stream go.
    void serve() {
        Message m;
        while (receive(socket_, m)) handle(m);
        streams_.clear();
    }

    void say(Kind kind, std::uint32_t stream, const std::string& body = {}) {
        const std::lock_guard<std::mutex> hold(sending_);
        send(socket_, kind, stream, body);
    }

  private:
    struct Slot {
        Player* player;
        std::uint32_t id;
        std::unique_ptr<media::Stream> stream;
    };

    // On GStreamer's threads.
    static void changed(void* context) {
        auto* slot = static_cast<Slot*>(context);
        slot->player->say(Kind::Changed, slot->id);
    }
    static void frame(void* context, const std::uint8_t* pixels, int width, int height,
                      int stride) {
        auto* slot = static_cast<Slot*>(context);
        Player& p = *slot->player;
        const std::string head = Body().put<std::int32_t>(width).put<std::int32_t>(height)
                                     .put<std::int32_t>(stride).bytes();
        const std::lock_guard<std::mutex> hold(p.sending_);
        send(p.socket_, Kind::Frame, slot->id, head, pixels,
             static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    }

    media::Stream* find(std::uint32_t id) {
        auto it = streams_.find(id);
        return it == streams_.end() ? nullptr : it->second->stream.get();
    }

    void handle(const Message& m) {
        switch (m.kind) {
            case Kind::Open: {
                const OpenRequest r = decodeOpen(m.body);
                media::VideoOut out;
                out.window = static_cast<std::uintptr_t>(r.window);
                out.scale = r.scale;
                out.frame = r.frames ? &Player::frame : nullptr;
                followSink(r.sinkSet, r.sink);
                auto slot = std::make_unique<Slot>(Slot{this, m.stream, nullptr});
                Slot* s = slot.get();
                // Callbacks may come before open() returns: the slot is in place by then.
                streams_[m.stream] = std::move(slot);
                s->stream.reset(api_.open(r.path.c_str(), r.video ? &out : nullptr,
                                          &Player::changed, s));
                return;
            }
            case Kind::Play:
                if (media::Stream* s = find(m.stream)) s->play();
                return;
            case Kind::Stop:
                if (media::Stream* s = find(m.stream)) s->stop();
                return;
            case Kind::Expose:
                if (media::Stream* s = find(m.stream)) s->expose();
                return;
            case Kind::Volume:
                if (media::Stream* s = find(m.stream)) s->setVolume(Fields(m.body).get<double>());
                return;
            case Kind::Close:
                // Its threads are joined here: nothing of it speaks after Closed.
                streams_.erase(m.stream);
                say(Kind::Closed, m.stream);
                return;
            case Kind::Ask:
                say(Kind::State, m.stream, state(find(m.stream)));
                return;
            case Kind::AskOutput:
                say(Kind::Output, 0, api_.audioOutput());
                return;
            case Kind::AskLive:
                say(Kind::Live, 0, Body().put<std::int32_t>(api_.livePipelines()).bytes());
                return;
            default:
                return;
        }
    }

    // As the game has it, before the stream opens.
    static void followSink(bool set, const std::string& sink) {
        const char* now = std::getenv(kSinkVariable);
        if (!set) {
            if (now) unsetenv(kSinkVariable);
        } else if (!now || sink != now) {
            setenv(kSinkVariable, sink.c_str(), 1);
        }
    }

    static std::string state(const media::Stream* s) {
        StreamState state;
        if (!s) {
            state.error = "no such stream";
            return encode(state);
        }
        state.status = s->status();
        state.playing = s->playing();
        state.duration = s->durationMs();
        state.position = s->positionMs();
        s->shownSize(state.width, state.height);
        state.drawn = s->drawsIntoWindow();
        state.error = s->error();
        return encode(state);
    }

    int socket_;
    const media::Api& api_;
    std::mutex sending_;
    std::map<std::uint32_t, std::unique_ptr<Slot>> streams_;
};

}  // namespace
}  // namespace kyrvo::player

int main(int argc, char** argv) {
    using namespace kyrvo::player;
    char* end = nullptr;
    const long socket = argc == 2 ? std::strtol(argv[1], &end, 10) : -1;
    if (socket < 0 || !end || *end != '\0') {
        std::fprintf(stderr, "kyrvo-media-player: the game starts this program itself\n");
        return 2;
    }
    const int fd = static_cast<int>(socket);
    std::signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
    // GStreamer runs a thread for each queue, decoder and sink, and the C library would give
    // each its own heap, kept as it grew; two heaps serve a player's few streams as fast.
    mallopt(M_ARENA_MAX, 2);
#endif

    std::string fault;
    const std::string folder = ownFolder();
    const kyrvo::media::Api* api =
        folder.empty() ? nullptr : loadMediaModule({folder + "/kyrvo-media.so"}, fault);
    if (!api) {
        if (fault.empty()) fault = "the media player cannot tell where it lies";
        send(fd, Kind::NoMedia, 0, fault);
        return 1;
    }
    api->start();
    Player player(fd, *api);
    player.say(Kind::Hello, 0);
    player.serve();
    // Every stream is gone: nothing of GStreamer needs tearing down on the way out.
    std::fflush(nullptr);
    _exit(0);
}

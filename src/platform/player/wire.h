#pragma once
// What the game and its media player process (player_main.cpp) say to each other over a
// socket: messages of a kind, for a stream, with a body. Both ends are one build on one
// machine, so numbers travel as they lie in memory.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/gst/media_module.h"

namespace kyrvo::player {

enum class Kind : std::uint8_t {
    // The game to the player.
    Open = 1,   // a stream: OpenRequest
    Play,       // from the beginning
    Stop,       // paused at the beginning
    Expose,     // the window needs its last frame again
    Volume,     // double: the gain
    Close,      // the stream goes; answered by Closed once nothing of it calls any more
    Ask,        // answered by State
    AskOutput,  // answered by Output: the sound's sink
    AskLive,    // answered by Live: int32, the pipelines GStreamer holds
    // The player to the game.
    Hello = 32,  // GStreamer has started
    NoMedia,     // the media module cannot be opened: why, in the loader's words; then it ends
    Changed,     // the stream's status or shown size changed
    Frame,       // a frame: int32 width, height, stride, then the pixels
    Closed,
    State,  // StreamState
    Output,
    Live,
};

// The variable that describes a sink of the sound's own (audio_output.h): the game's value goes
// with each stream it opens.
inline constexpr const char* kSinkVariable = "KYRVO_AUDIO_SINK";

// A message as it arrived.
struct Message {
    Kind kind{};
    std::uint32_t stream = 0;
    std::string body;
};

// The largest body either end accepts: a frame of a 4K screen with room to spare.
constexpr std::size_t kLongestBody = 64u << 20;

// Sends one whole message, or nothing more once the other end is gone; never raises SIGPIPE.
// Not for two threads at once on one socket.
bool send(int socket, Kind kind, std::uint32_t stream, const void* body = nullptr,
          std::size_t size = 0);
inline bool send(int socket, Kind kind, std::uint32_t stream, const std::string& body) {
    return send(socket, kind, stream, body.data(), body.size());
}
// Sends a message whose body is a head of fixed fields followed by `size` bytes of `rest`.
bool send(int socket, Kind kind, std::uint32_t stream, const std::string& head, const void* rest,
          std::size_t size);

// Waits for the next message. False once the other end has closed, on an error, or on a body
// longer than kLongestBody.
bool receive(int socket, Message& message);

// Writes fields one after another into a body.
class Body {
  public:
    template <typename T>
    Body& put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    Body& put(const std::string& words) {
        bytes_ += words;
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads them back in the same order; a body too short reads as zeros.
class Fields {
  public:
    explicit Fields(const std::string& body) : body_(body) {}
    template <typename T>
    T get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (at_ + sizeof value <= body_.size()) {
            std::memcpy(&value, body_.data() + at_, sizeof value);
        }
        at_ += sizeof value;
        return value;
    }
    // What is left after the fields read so far.
    std::string rest() const { return at_ < body_.size() ? body_.substr(at_) : std::string(); }
    const char* restData() const { return body_.data() + std::min(at_, body_.size()); }
    std::size_t restSize() const { return at_ < body_.size() ? body_.size() - at_ : 0; }

  private:
    const std::string& body_;
    std::size_t at_ = 0;
};

// What Open asks for: a stream of `path`, with the game's sink description as it stands.
struct OpenRequest {
    bool video = false;  // a picture too, going as the following fields say
    std::uint64_t window = 0;
    double scale = 1.0;
    bool frames = false;  // frames wanted back (no window to draw into)
    bool sinkSet = false;
    std::string sink;
    std::string path;
};
std::string encode(const OpenRequest& request);
OpenRequest decodeOpen(const std::string& body);

// What State answers: everything a stream's getters tell. The default is a stream that cannot
// play.
struct StreamState {
    media::Status status = media::Status::Failed;
    bool playing = false;
    std::int64_t duration = -1, position = -1;
    int width = 0, height = 0;
    bool drawn = false;  // into the window
    std::string error;
};
std::string encode(const StreamState& state);
StreamState decodeState(const std::string& body);

}  // namespace kyrvo::player

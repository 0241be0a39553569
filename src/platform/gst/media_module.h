#pragma once
// The media layer as the game sees it: a sound or a video file played by GStreamer on its own
// threads. The layer is a module of its own (kyrvo-media.so, linked to GStreamer) that the game
// opens at its first sound or video, so that the main menu starts and lives without any of the
// media stack. Plain C++ on both sides: no Qt here, and no GStreamer header for the game.

#include <cstdint>
#include <string>

namespace kyrvo::media {

// The story videos carry twice the pixels they are shown with, so that they stay sharp on a
// dense screen: one point of the game's windows is this many pixels of a video's frame. A
// 640 x 480 file shows as 320 x 240 points, times the game's window scale.
constexpr int kVideoPixelsPerPoint = 2;

enum class Status {
    Opening,  // the file is being read
    Ready,    // read: the length is known; playing or paused
    Ended,    // played to its end
    Failed,   // cannot play: a damaged file, a missing decoder
};

// Called on one of GStreamer's threads whenever the status or the shown size changed.
using Changed = void (*)(void* context);
// A frame converted to 32-bit RGB (bytes B, G, R, X: QImage's RGB32 on a little-endian machine),
// already at its shown size; called on GStreamer's thread at the frame's time.
using Frame = void (*)(void* context, const std::uint8_t* pixels, int width, int height,
                       int stride);

// Where a video's picture goes.
struct VideoOut {
    // A native X11 window the video sink draws into directly, at its top left; 0 where there
    // is none to draw into (Wayland, an offscreen platform), and the frames come to `frame`.
    std::uintptr_t window = 0;
    // Shown pixels per pixel of the frame: the window scale over kVideoPixelsPerPoint.
    double scale = 1.0 / kVideoPixelsPerPoint;
    Frame frame = nullptr;
};

class Stream {
  public:
    // Stops picture and sound at once and lets go of the pipeline, its threads and buffers.
    virtual ~Stream() = default;
    // Plays from the beginning, also when it is playing or has ended; may come while opening.
    virtual void play() = 0;
    // Pauses at the beginning.
    virtual void stop() = 0;
    virtual Status status() const = 0;
    virtual bool playing() const = 0;
    // Milliseconds; negative while unknown.
    virtual std::int64_t durationMs() const = 0;
    virtual std::int64_t positionMs() const = 0;
    // The size the picture is shown at in pixels, 0 x 0 until the first frame's size is known.
    virtual void shownSize(int& width, int& height) const = 0;
    // True when the picture goes to VideoOut::window, false when it comes as RGB frames.
    virtual bool drawsIntoWindow() const = 0;
    // The window was uncovered or resized: the sink draws its last frame again.
    virtual void expose() = 0;
    // Why the stream is Failed, in GStreamer's words ("Could not determine type of stream");
    // empty while it is not.
    virtual std::string error() const = 0;
    // The factor the sound's samples are multiplied by, 0 (silence) to 1 (the file as it is);
    // heard at once, also while the file plays.
    virtual void setVolume(double gain) = 0;
};

struct Api {
    int version;
    // Starts GStreamer: reads its registry, or builds it where the user has none yet (seconds on
    // a first start). Every other entry starts it too; this one does nothing else.
    void (*start)();
    // Opens a file (an absolute path). `video` null plays its sound alone. Never nullptr: a file
    // that cannot play reports Failed. `context` goes to `changed` and to the video's `frame`.
    Stream* (*open)(const char* path, const VideoOut* video, Changed changed, void* context);
    // The sink the sound goes to ("pulsesink", "alsasink", "fakesink" for silence, or "custom"),
    // chosen at the first call. The sound server knows every stream as the game's: named
    // "Kyrvo", with the game's icon and the role of a game, so the desktop's mixer shows it so.
    const char* (*audioOutput)();
    // How many pipelines GStreamer still holds: streams not yet deleted, and any that something
    // still keeps after its stream was (for tests: each one a whole player's memory).
    int (*livePipelines)();
};

constexpr int kApiVersion = 4;

}  // namespace kyrvo::media

// The one symbol the module exports.
extern "C" const kyrvo::media::Api* kyrvo_media_api();

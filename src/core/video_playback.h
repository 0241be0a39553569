#pragma once
// The playback of one story video in a window: the file's picture at the window's top left
// corner, at the video's own size, its sound at the player's speech level, its length and how
// far it has come. Every step can fail; the player skips a failing step and goes on, so a file
// without sound still shows its picture and a file that cannot be read leaves the player's
// waiting text up.

#include <optional>

namespace kyrvo {

class Window;

class VideoPlayback {
  public:
    // Stops the video and takes its picture out of the window.
    virtual ~VideoPlayback() = default;
    // Puts the picture into the window at its top left corner.
    virtual bool showIn(Window& window) = 0;
    virtual bool play() = 0;
    virtual bool stop() = 0;
    // In seconds; unknown until the file has been read, and for good when it cannot be.
    virtual std::optional<double> length() = 0;
    virtual std::optional<double> position() = 0;
    // The file was opened but cannot be played: it does not decode, or nothing can play media
    // at all. For good: such a file never gets a length. A missing file is no such case.
    virtual bool cannotPlay() { return false; }
};

}  // namespace kyrvo

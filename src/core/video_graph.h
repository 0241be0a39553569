#pragma once
// A video playback graph: plays one file inside a window and reports its length and position.
// Every operation can fail; callers skip a failing step and go on.

#include <optional>
#include <string>

namespace kyrvo {

class Window;

class VideoGraph {
public:
    virtual ~VideoGraph() = default;
    virtual bool renderFile(const std::string& path) = 0;  // path relative to the program folder
    virtual bool setVolume(int volume) = 0;                // 0 is full volume
    virtual bool setBalance(int balance) = 0;              // 0 is centred
    virtual bool setWindowStyle(int style) = 0;
    virtual bool setTop(int top) = 0;
    virtual bool setLeft(int left) = 0;
    virtual bool setOwner(Window* owner) = 0;  // nullptr takes the picture out of the window
    virtual bool setRate(double rate) = 0;
    virtual bool run() = 0;
    virtual bool stop() = 0;
    virtual std::optional<double> duration() = 0;  // seconds
    virtual std::optional<double> position() = 0;  // seconds
};

}  // namespace kyrvo

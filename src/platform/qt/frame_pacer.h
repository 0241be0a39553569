#pragma once
// When the changes of a scene window reach the screen: at most one paint per display frame,
// whatever the timers do in between (a 1 ms timer may move a picture a thousand times a
// second, and nobody sees more than one picture per frame), yet the first change after a quiet
// spell goes out as soon as the handler making it is done, without waking up once more for it.
// Plain bookkeeping on a clock the window gives, in milliseconds.

#include <cstdint>
#include <optional>

namespace kyrvo::qt {

class FramePacer {
  public:
    explicit FramePacer(int frameMs) : frameMs_(frameMs) {}

    enum class Step {
        PaintNow,   // the first change after a quiet spell: a pass opens, painted at once
        JoinPass,   // the handler that opened a pass is still making changes: painted with them
        Hold,       // kept for the frame already booked
        BookFrame,  // kept for a frame to be painted in `wakeInMs`
    };
    struct Decision {
        Step step;
        int wakeInMs = 0;
    };
    Decision change(std::int64_t nowMs);
    // Everything held was painted: the booked frame came, or the window was told to paint now.
    void flushed(std::int64_t nowMs);
    // The handler that opened the pass has returned to the event loop.
    void passEnded() { passOpen_ = false; }

    int frameMs() const { return frameMs_; }
    bool frameBooked() const { return booked_; }

  private:
    int frameMs_;
    std::optional<std::int64_t> lastPaint_;
    bool passOpen_ = false;
    bool booked_ = false;
};

}  // namespace kyrvo::qt

/*
 * Sorts each change into painting now, joining the open pass, waiting for the booked frame, or
 * booking one.
 */
#include "platform/qt/frame_pacer.h"

namespace kyrvo::qt {

FramePacer::Decision FramePacer::change(std::int64_t now) {
    if (passOpen_) return {Step::JoinPass};
    if (booked_) return {Step::Hold};
    // No paint yet counts as a frame ago; with frameMs_ 16 and a paint 10 ms ago, it wakes in 6.
    const std::int64_t since = lastPaint_ ? now - *lastPaint_ : frameMs_;
    if (since < frameMs_) {
        booked_ = true;
        return {Step::BookFrame, static_cast<int>(frameMs_ - since)};
    }
    lastPaint_ = now;
    passOpen_ = true;
    return {Step::PaintNow};
}

void FramePacer::flushed(std::int64_t now) {
    booked_ = false;
    lastPaint_ = now;
}

}  // namespace kyrvo::qt

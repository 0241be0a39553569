// When a scene window's changes reach the screen: one paint per display frame however fast the
// timers change things, and no waiting for the first change after a quiet spell.

#include "platform/qt/frame_pacer.h"

#include <gtest/gtest.h>

namespace kyrvo::qt {
namespace {

using Step = FramePacer::Step;

TEST(FramePacer, TheFirstChangeAfterAQuietSpellIsPaintedAtOnceWithTheRestOfItsHandler) {
    FramePacer pacer(16);
    EXPECT_EQ(pacer.change(1000).step, Step::PaintNow);
    // The same handler goes on changing things: they go out in the same paint.
    EXPECT_EQ(pacer.change(1000).step, Step::JoinPass);
    EXPECT_EQ(pacer.change(1001).step, Step::JoinPass);
    pacer.passEnded();
    EXPECT_FALSE(pacer.frameBooked());
    // A change long after the last paint goes out at once again.
    EXPECT_EQ(pacer.change(1100).step, Step::PaintNow);
}

TEST(FramePacer, AStreamOfChangesWaitsForTheRestOfItsFrameAndBooksItOnce) {
    FramePacer pacer(16);
    ASSERT_EQ(pacer.change(0).step, Step::PaintNow);
    pacer.passEnded();
    // A 1 ms timer: the next change, 5 ms after the paint, waits the 11 ms left of the frame.
    const FramePacer::Decision next = pacer.change(5);
    EXPECT_EQ(next.step, Step::BookFrame);
    EXPECT_EQ(next.wakeInMs, 11);
    EXPECT_TRUE(pacer.frameBooked());
    for (int t = 6; t < 16; ++t) EXPECT_EQ(pacer.change(t).step, Step::Hold) << t;
    // The booked frame paints them all; the frame after it counts from there.
    pacer.flushed(16);
    EXPECT_FALSE(pacer.frameBooked());
    const FramePacer::Decision after = pacer.change(17);
    EXPECT_EQ(after.step, Step::BookFrame);
    EXPECT_EQ(after.wakeInMs, 15);
}

TEST(FramePacer, AFrameIsBookedOnlyInsideTheFrameOfTheLastPaint) {
    struct Case {
        int frameMs;
        long long sincePaint;
        Step step;
        int wakeInMs;
    };
    const Case cases[] = {
        {16, 0, Step::BookFrame, 16}, {16, 15, Step::BookFrame, 1}, {16, 16, Step::PaintNow, 0},
        {16, 400, Step::PaintNow, 0}, {7, 3, Step::BookFrame, 4},   {42, 41, Step::BookFrame, 1},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.frameMs);
        pacer.flushed(1000);  // a frame painted at 1000 ms
        const FramePacer::Decision d = pacer.change(1000 + c.sincePaint);
        EXPECT_EQ(d.step, c.step) << c.frameMs << " ms frames, " << c.sincePaint << " ms on";
        if (c.step == Step::BookFrame) {
            EXPECT_EQ(d.wakeInMs, c.wakeInMs);
        }
    }
}

}  // namespace
}  // namespace kyrvo::qt

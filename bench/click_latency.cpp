// How long after a click the next picture is on screen: the probe clicks (see x_screen.h),
// takes the picture of a rectangle of the screen while the button is still held, and reads the
// rectangle again whenever the server reports drawing until at least SHARE of its pixels differ
// from that picture and then stay as they are for 100 ms (a moment of backdrop or of a half-built
// window between two pictures is not the next picture). Prints the milliseconds from the click's
// release (a button acts on its release) until that picture first showed, or -1 when none came
// within the timeout.
//
//   click-latency X Y W H CLICK_X CLICK_Y SHARE [TIMEOUT_S]
//
// X, Y, W, H: where the new picture shows; SHARE: how much of it must have changed (0 to 1),
// enough that a clock or a moving sprite there does not count. The button is held 30 ms.
#include <cstdio>
#include <cstdlib>

#include "x_screen.h"

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: click-latency X Y W H CLICK_X CLICK_Y SHARE [TIMEOUT_S]\n");
        return 2;
    }
    const bench::Area area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                           std::atoi(argv[4])};
    const int cx = std::atoi(argv[5]), cy = std::atoi(argv[6]);
    const double share = std::atof(argv[7]);
    const double timeout = argc > 8 ? std::atof(argv[8]) : 10.0;
    bench::XScreen screen;
    if (!screen.ok()) return 2;

    bench::Pixels before;
    const bench::Clock::time_point t0 =
        screen.click(cx, cy, 30, [&] { before = screen.grab(area); });
    if (before.empty()) return 2;
    // Still, give or take a twinkling star.
    const double kSettledMs = 100, kStill = 0.02;
    double shown = -1;
    bench::Pixels next;
    double nextAt = -1;
    while (bench::msSince(t0) < timeout * 1000) {
        const bench::Pixels now = screen.grab(area);
        if (now.empty()) return 2;
        const double at = bench::msSince(t0);
        if (nextAt >= 0 && bench::changedShare(next, now) >= kStill) nextAt = -1;
        if (nextAt < 0 && bench::changedShare(before, now) >= share) {
            next = now;
            nextAt = at;
        }
        if (nextAt >= 0 && at - nextAt >= kSettledMs) {
            shown = nextAt;
            break;
        }
        // Nothing drawn until the new picture has stood long enough: it has settled.
        const double wait = nextAt >= 0 ? kSettledMs - (at - nextAt) : timeout * 1000 - at;
        if (!screen.waitForDrawing(wait) && nextAt >= 0) {
            shown = nextAt;
            break;
        }
    }
    std::printf("%.1f\n", shown);
    return 0;
}

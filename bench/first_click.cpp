// Times what a player sees after a click on the screen of an X server: the probe clicks (see
// x_screen.h), then reads a rectangle of the screen (the player window's place) whenever the
// server reports drawing and prints two times in milliseconds from the click's release (a button
// acts on its release):
//
//   window  the player window is on screen and painted: the rectangle is mostly black (its
//           background) and its waiting text is there (enough pure white pixels in the band of
//           its top labels);
//   frame   the video's picture covers the waiting text: fewer than a quarter of the most white
//           pixels seen there are left (the video's first frame at the window's top left).
//
// -1 for a time that never came within the timeout.
//
//   first-click X Y W H CLICK_X CLICK_Y [TIMEOUT_S]
//
// X, Y, W, H: the player window on the screen; CLICK_X, CLICK_Y: where to click. The button is
// held 30 ms, like a quick click.
#include <cstdio>
#include <cstdlib>

#include "x_screen.h"

namespace {

struct Look {
    double blackShare = 0;  // of the whole rectangle
    int whiteInBand = 0;    // pure white pixels in the band of the waiting text
};

Look look(const bench::Pixels& pixels, int width, int bandTop, int bandBottom, int bandWidth) {
    Look l;
    long black = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        if (pixels[i] == 0) ++black;
        if (pixels[i] == 0xffffff && y >= bandTop && y < bandBottom && x < bandWidth)
            ++l.whiteInBand;
    }
    l.blackShare = static_cast<double>(black) / pixels.size();
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: first-click X Y W H CLICK_X CLICK_Y [TIMEOUT_S]\n");
        return 2;
    }
    const bench::Area area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                           std::atoi(argv[4])};
    const int cx = std::atoi(argv[5]), cy = std::atoi(argv[6]);
    const double timeout = argc > 7 ? std::atof(argv[7]) : 30.0;
    bench::XScreen screen;
    if (!screen.ok()) return 2;
    // The player's top labels: title, maker, site and the waiting line, in points of a window
    // at scale 1 (the bench runs the game at scale 1 on its 1024 x 768 screen).
    const int bandTop = 6, bandBottom = 126, bandWidth = 320;

    const bench::Clock::time_point t0 = screen.click(cx, cy, 30, [] {});
    double window = -1, frame = -1;
    int mostWhite = 0;
    while (bench::msSince(t0) < timeout * 1000) {
        const bench::Pixels pixels = screen.grab(area);
        if (pixels.empty()) return 2;
        const double at = bench::msSince(t0);
        const Look l = look(pixels, area.w, bandTop, bandBottom, bandWidth);
        if (window < 0) {
            if (l.blackShare >= 0.8 && l.whiteInBand >= 150) {
                window = at;
                mostWhite = l.whiteInBand;
            }
        } else {
            if (l.whiteInBand > mostWhite) mostWhite = l.whiteInBand;
            if (l.whiteInBand * 4 < mostWhite) {
                frame = at;
                break;
            }
        }
        screen.waitForDrawing(timeout * 1000 - at);
    }
    std::printf("%.0f %.0f\n", window, frame);
    return 0;
}

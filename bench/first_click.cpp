// Times what a player sees after a click on the screen of an X server: the click is sent with
// xdotool, then the probe reads a rectangle of the screen (the player window's place) as fast as
// the server gives it and prints two times in milliseconds from just before the click:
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
// X, Y, W, H: the player window on the screen; CLICK_X, CLICK_Y: where to click. The time runs
// from just before xdotool is started, so it includes xdotool's own start (a few ms) and is never
// shorter than what the player waits.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Look {
    double blackShare = 0;  // of the whole rectangle
    int whiteInBand = 0;    // pure white pixels in the band of the waiting text
};

Look look(XImage* image, int bandTop, int bandBottom, int bandWidth) {
    Look l;
    long black = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y) & 0xffffff;
            if (p == 0) ++black;
            if (p == 0xffffff && y >= bandTop && y < bandBottom && x < bandWidth) ++l.whiteInBand;
        }
    }
    l.blackShare = static_cast<double>(black) / (image->width * image->height);
    return l;
}

bool run(const char* const* argv) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) !=
        0) {
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: first-click X Y W H CLICK_X CLICK_Y [TIMEOUT_S]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    const std::string cx = argv[5], cy = argv[6];
    const double timeout = argc > 7 ? std::atof(argv[7]) : 30.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first-click: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // The player's top labels: title, maker, site and the waiting line, in points of a window
    // at scale 1 (the bench runs the game at scale 1 on its 1024 x 768 screen).
    const int bandTop = 6, bandBottom = 126, bandWidth = 320;

    const char* move[] = {"xdotool", "mousemove", cx.c_str(), cy.c_str(), nullptr};
    if (!run(move)) return 2;
    const char* click[] = {"xdotool", "click", "1", nullptr};
    const Clock::time_point t0 = Clock::now();
    if (!run(click)) return 2;

    auto ms = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    double window = -1, frame = -1;
    int mostWhite = 0;
    while (ms() < timeout * 1000) {
        XImage* image = XGetImage(display, root, x, y, w, h, AllPlanes, ZPixmap);
        if (!image) return 2;
        const double at = ms();
        const Look l = look(image, bandTop, bandBottom, bandWidth);
        XDestroyImage(image);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XCloseDisplay(display);
    std::printf("%.0f %.0f\n", window, frame);
    return 0;
}

// Times what a player sees after a click on the screen of an X server: the probe clicks through
// the XTEST extension (as xdotool does, but with no process to start in between), then reads a
// rectangle of the screen (the player window's place) as fast as the server gives it and prints
// two times in milliseconds from the click's release (a button acts on its release):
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
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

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

// XTEST from the library xdotool uses, looked up at run time: no headers needed to build.
using FakeMotion = int (*)(Display*, int screen, int x, int y, unsigned long delay);
using FakeButton = int (*)(Display*, unsigned int button, Bool press, unsigned long delay);

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: first-click X Y W H CLICK_X CLICK_Y [TIMEOUT_S]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    const int cx = std::atoi(argv[5]), cy = std::atoi(argv[6]);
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

    void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
    auto motion =
        xtest ? reinterpret_cast<FakeMotion>(dlsym(xtest, "XTestFakeMotionEvent")) : nullptr;
    auto button =
        xtest ? reinterpret_cast<FakeButton>(dlsym(xtest, "XTestFakeButtonEvent")) : nullptr;
    if (!motion || !button) {
        std::fprintf(stderr, "first-click: no libXtst.so.6 (xdotool's library)\n");
        return 2;
    }
    motion(display, -1, cx, cy, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    button(display, 1, True, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const Clock::time_point t0 = Clock::now();
    button(display, 1, False, 0);
    XSync(display, False);

    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); };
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

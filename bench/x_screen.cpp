/*
 * Gives the probes the screen of the X server they run on. The constructor opens the display,
 * looks up XTEST's motion and button functions, and then sets up the damage watch. grab copies a
 * rectangle out as 0xRRGGBB pixels, and click (in the header) runs press, the caller's callback
 * and release in that order. waitForDrawing sleeps on the display connection until a damage event
 * arrives. Every call shares the one Display connection, which the destructor closes before it
 * unloads the libraries.
 */
#include "x_screen.h"

#include <X11/Xutil.h>
#include <X11/extensions/damagewire.h>
#include <dlfcn.h>
#include <poll.h>

#include <cstdio>
#include <thread>

namespace bench {

// A double, so fractions of a millisecond are kept: 1.5 ms stays 1.5 instead of becoming 1.
double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

XScreen::XScreen() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        std::fprintf(stderr, "bench probe: no X display\n");
        return;
    }
    // The library xdotool uses.
    xtest_ = dlopen("libXtst.so.6", RTLD_NOW);
    if (xtest_) {
        motion_ = reinterpret_cast<FakeMotion>(dlsym(xtest_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<FakeButton>(dlsym(xtest_, "XTestFakeButtonEvent"));
    }
    // ok() needs both pointers, but the damage watch is set up either way, so display() and
    // waitForDrawing still work without XTEST.
    if (!motion_ || !button_)
        std::fprintf(stderr, "bench probe: no libXtst.so.6 (xdotool's library)\n");
    watchScreen();
}

// A damage object on the root window: the X server then reports drawing into any window on the
// screen, once each time the damage reported before has been taken back (XDamageSubtract).
void XScreen::watchScreen() {
    xdamage_ = dlopen("libXdamage.so.1", RTLD_NOW);
    if (!xdamage_) return;
    using Query = Bool (*)(Display*, int* eventBase, int* errorBase);
    using Create = unsigned long (*)(Display*, Drawable, int level);
    const auto query = reinterpret_cast<Query>(dlsym(xdamage_, "XDamageQueryExtension"));
    const auto create = reinterpret_cast<Create>(dlsym(xdamage_, "XDamageCreate"));
    subtract_ = reinterpret_cast<DamageSubtract>(dlsym(xdamage_, "XDamageSubtract"));
    int errorBase = 0;
    // Any missing symbol, or a server without the extension, leaves damage_ at 0, and
    // waitForDrawing then falls back to sleeping. The extension's event base lands in
    // damageEvent_, and XDamageNotify is counted from it.
    if (!query || !create || !subtract_ || !query(display_, &damageEvent_, &errorBase)) return;
    damage_ = create(display_, DefaultRootWindow(display_), XDamageReportNonEmpty);
    // Makes the server create the damage object before the constructor returns, so drawing done
    // after that is reported.
    XSync(display_, False);
}

bool XScreen::waitForDrawing(double ms) {
    if (!damage_) {
        // Callers then grab again about every millisecond. This call never uses up their time, so
        // their loops end only on their own deadline checks.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    const Clock::time_point t0 = Clock::now();
    for (;;) {
        // Every other event queued on the connection is read and dropped here.
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == damageEvent_ + XDamageNotify) {
                // Taken back before the caller reads the screen: what is drawn after that read
                // is reported again.
                subtract_(display_, damage_, 0, 0);
                XSync(display_, False);
                return true;
            }
        }
        const double left = ms - msSince(t0);
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        // The cast truncates, so one millisecond is added: with 0.4 ms left, poll waits 1 ms
        // instead of 0 and does not spin. The next pass then finds no time left and returns false.
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

XScreen::~XScreen() {
    // The damage object belongs to this connection and goes away with it.
    if (display_) XCloseDisplay(display_);
    if (xdamage_) dlclose(xdamage_);
    if (xtest_) dlclose(xtest_);
}

XImage* XScreen::image(const Area& a) const {
    return XGetImage(display_, DefaultRootWindow(display_), a.x, a.y, a.w, a.h, AllPlanes, ZPixmap);
}

Pixels XScreen::grab(const Area& a) const {
    XImage* img = image(a);
    if (!img) return {};
    Pixels out(static_cast<std::size_t>(a.w) * a.h);
    // This path needs rows without padding, so that index i is row i / w, column i % w. A
    // 1024-wide grab needs bytes_per_line 4096. Any other layout goes through XGetPixel.
    if (img->bits_per_pixel == 32 && img->bytes_per_line == a.w * 4) {
        // The usual 24-bit depth: the bytes are the pixels already.
        const auto* p = reinterpret_cast<const std::uint32_t*>(img->data);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = p[i] & 0xffffff;
    } else {
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                out[static_cast<std::size_t>(y) * a.w + x] = XGetPixel(img, x, y) & 0xffffff;
    }
    XDestroyImage(img);
    return out;
}

void XScreen::press(int x, int y, int holdMs) {
    motion_(display_, -1, x, y, 0);
    XSync(display_, False);
    // The press comes 50 ms after the move, and the hold is slept after the press, so click's
    // callback runs while the button is down.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    button_(display_, 1, True, 0);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
}

Clock::time_point XScreen::release() {
    // Taken before the event is sent and synced, so the round trip to the server counts as part of
    // the measured latency.
    const Clock::time_point t0 = Clock::now();
    button_(display_, 1, False, 0);
    XSync(display_, False);
    return t0;
}

double changedShare(const Pixels& a, const Pixels& b) {
    // An empty grab, or two grabs of different sizes, count as all changed.
    if (a.empty() || a.size() != b.size()) return 1.0;
    std::size_t n = 0;
    // With 3 of 4 pixels differing, the result is 0.75.
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return static_cast<double>(n) / a.size();
}

}  // namespace bench

#include "x_screen.h"

#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdio>
#include <thread>

namespace bench {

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
    if (!motion_ || !button_)
        std::fprintf(stderr, "bench probe: no libXtst.so.6 (xdotool's library)\n");
}

XScreen::~XScreen() {
    if (display_) XCloseDisplay(display_);
    if (xtest_) dlclose(xtest_);
}

XImage* XScreen::image(const Area& a) const {
    return XGetImage(display_, DefaultRootWindow(display_), a.x, a.y, a.w, a.h, AllPlanes, ZPixmap);
}

Pixels XScreen::grab(const Area& a) const {
    XImage* img = image(a);
    if (!img) return {};
    Pixels out(static_cast<std::size_t>(a.w) * a.h);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    button_(display_, 1, True, 0);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
}

Clock::time_point XScreen::release() {
    const Clock::time_point t0 = Clock::now();
    button_(display_, 1, False, 0);
    XSync(display_, False);
    return t0;
}

double changedShare(const Pixels& a, const Pixels& b) {
    if (a.empty() || a.size() != b.size()) return 1.0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return static_cast<double>(n) / a.size();
}

}  // namespace bench

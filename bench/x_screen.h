#pragma once
// What the bench's probes share: the X server's screen read whenever something is drawn on it, and
// clicks sent through the XTEST extension (as xdotool does, but with no process to start in
// between). Plain Xlib; the XTEST and DAMAGE libraries are looked up at run time, so their
// headers are not needed to build (DAMAGE's numbers come with Xlib's protocol headers).
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0);

// A rectangle of the screen, its pixels as 0xRRGGBB, row by row.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};
using Pixels = std::vector<std::uint32_t>;

class XScreen {
  public:
    // Opens $DISPLAY; says why on stderr and leaves ok() false when it cannot, or when XTEST
    // is missing.
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool ok() const { return display_ && motion_ && button_; }
    Display* display() const { return display_; }

    // The pixels of the area now; empty when the server refused.
    Pixels grab(const Area& area) const;
    // The same as an XImage, for callers that read it pixel by pixel (XDestroyImage it).
    XImage* image(const Area& area) const;

    // Waits until something is drawn anywhere on the screen, or `ms` have passed; true when
    // something was. With the DAMAGE extension the probe sleeps meanwhile, so it takes no CPU
    // from the program it times (reading the screen over and over takes a good part of a core
    // on a small machine); without it, it only sleeps a millisecond and says yes.
    bool waitForDrawing(double ms);

    // Moves the pointer there and presses the first button, holding it `holdMs` (a quick
    // click); a button acts on its release, so the time of the release is returned, taken
    // just before it is sent. `beforeRelease` runs while the button is held.
    template <typename F>
    Clock::time_point click(int x, int y, int holdMs, F beforeRelease) {
        press(x, y, holdMs);
        beforeRelease();
        return release();
    }

  private:
    void watchScreen();
    void press(int x, int y, int holdMs);
    Clock::time_point release();

    Display* display_ = nullptr;
    void* xtest_ = nullptr;
    using FakeMotion = int (*)(Display*, int screen, int x, int y, unsigned long delay);
    using FakeButton = int (*)(Display*, unsigned int button, Bool press, unsigned long delay);
    FakeMotion motion_ = nullptr;
    FakeButton button_ = nullptr;
    void* xdamage_ = nullptr;
    unsigned long damage_ = 0;
    int damageEvent_ = 0;
    using DamageSubtract = void (*)(Display*, unsigned long damage, unsigned long repair,
                                    unsigned long parts);
    DamageSubtract subtract_ = nullptr;
};

// The share (0 to 1) of pixels that differ between two grabs of one area.
double changedShare(const Pixels& a, const Pixels& b);

}  // namespace bench

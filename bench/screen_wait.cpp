// Waits until a rectangle of the screen shows a picture taken before: that a window is not only
// mapped but drawn. The picture of a settled window is taken once (`grab`); `start` then times a
// program from its start until its window looks like that again, and `until` only waits.
// `mapped` times a program from its start until a window of its X role is mapped.
//
//   screen-wait grab   X Y W H FILE
//   screen-wait start  X Y W H FILE SHARE TIMEOUT_S -- PROGRAM ARGS...
//   screen-wait until  X Y W H FILE SHARE TIMEOUT_S
//   screen-wait mapped ROLE TIMEOUT_S -- PROGRAM ARGS...
//
// SHARE (0 to 1): how many of the pixels must be as in FILE; a little under 1 lets a clock or a
// moving title there differ. `start` and `mapped` print the milliseconds from starting PROGRAM
// until then (-1 when it never came), and end PROGRAM with whatever it started (its process
// group). `until` exits 0 once the picture is there, 1 when the time ran out.
#include <X11/Xatom.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "x_screen.h"

namespace {

bool save(const bench::Pixels& p, const char* file) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(p.data()),
              static_cast<std::streamsize>(p.size() * sizeof p[0]));
    return static_cast<bool>(out);
}

bench::Pixels load(const char* file, std::size_t count) {
    bench::Pixels p(count);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(p.data()), static_cast<std::streamsize>(count * sizeof p[0]));
    if (in.gcount() != static_cast<std::streamsize>(count * sizeof p[0])) return {};
    return p;
}

// Milliseconds from t0 until the area matches, or -1 after the timeout (a timeout of 0 looks
// once).
double waitFor(bench::XScreen& screen, const bench::Area& area, const bench::Pixels& ref,
               double share, double timeout, bench::Clock::time_point t0) {
    for (;;) {
        const bench::Pixels now = screen.grab(area);
        const double at = bench::msSince(t0);
        if (!now.empty() && 1.0 - bench::changedShare(ref, now) >= share) return at;
        const double left = timeout * 1000 - bench::msSince(t0);
        if (left <= 0 || !screen.waitForDrawing(left)) return -1;
    }
}

// The X role of a window ("" when it has none).
std::string roleOf(Display* display, Window window) {
    static const Atom role = XInternAtom(display, "WM_WINDOW_ROLE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, role, 0, 256, False, XA_STRING, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 8) text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

// Milliseconds from t0 until a window of that role is mapped, or -1 after the timeout. No window
// manager runs on the bench's screen: the programs' windows are the root window's children, whose
// mapping the caller has asked the X server to report (SubstructureNotifyMask) before the start.
double mappedAfter(Display* display, const std::string& role, double timeout,
                   bench::Clock::time_point t0) {
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == MapNotify && roleOf(display, e.xmap.window) == role)
                return bench::msSince(t0);
        }
        const double left = timeout * 1000 - bench::msSince(t0);
        if (left <= 0) return -1;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

// Starts the program in a process group of its own, so that whatever it starts ends with it.
pid_t startProgram(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        dup2(2, 1);  // the caller reads the time on the probe's own output
        execvp(argv[0], argv);
        std::fprintf(stderr, "screen-wait: cannot start %s\n", argv[0]);
        _exit(127);
    }
    if (child > 0) setpgid(child, child);
    return child;
}

void endProgram(pid_t child) {
    kill(-child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const auto usage = [] {
        std::fprintf(stderr,
                     "usage: screen-wait grab X Y W H FILE\n"
                     "       screen-wait start X Y W H FILE SHARE TIMEOUT_S -- PROGRAM ARGS...\n"
                     "       screen-wait until X Y W H FILE SHARE TIMEOUT_S\n"
                     "       screen-wait mapped ROLE TIMEOUT_S -- PROGRAM ARGS...\n");
        return 2;
    };
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    if (mode == "mapped") {
        if (argc < 6 || std::strcmp(argv[4], "--") != 0) return usage();
        bench::XScreen screen;
        if (!screen.display()) return 2;
        Display* display = screen.display();
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
        const bench::Clock::time_point t0 = bench::Clock::now();
        const pid_t child = startProgram(argv + 5);
        if (child < 0) return 2;
        const double ms = mappedAfter(display, argv[2], std::atof(argv[3]), t0);
        endProgram(child);
        std::printf("%.0f\n", ms);
        return 0;
    }
    if (argc < 7) return usage();
    const bench::Area area{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                           std::atoi(argv[5])};
    const char* file = argv[6];
    bench::XScreen screen;
    if (!screen.display()) return 2;
    if (mode == "grab") {
        const bench::Pixels p = screen.grab(area);
        return !p.empty() && save(p, file) ? 0 : 2;
    }
    if (argc < 9) return usage();
    const double share = std::atof(argv[7]), timeout = std::atof(argv[8]);
    const bench::Pixels ref = load(file, static_cast<std::size_t>(area.w) * area.h);
    if (ref.empty()) {
        std::fprintf(stderr, "screen-wait: %s holds no picture of that size\n", file);
        return 2;
    }
    if (mode == "until") return waitFor(screen, area, ref, share, timeout, bench::Clock::now()) < 0;
    if (mode != "start" || argc < 11 || std::strcmp(argv[9], "--") != 0) return usage();

    // What a window left there before must not pass for the new one.
    if (waitFor(screen, area, ref, share, 0, bench::Clock::now()) >= 0) {
        std::fprintf(stderr, "screen-wait: the picture is on screen before the start\n");
        return 2;
    }
    const bench::Clock::time_point t0 = bench::Clock::now();
    const pid_t child = startProgram(argv + 10);
    if (child < 0) return 2;
    const double ms = waitFor(screen, area, ref, share, timeout, t0);
    endProgram(child);
    std::printf("%.0f\n", ms);
    return 0;
}

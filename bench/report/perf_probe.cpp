// The performance report's eyes and hands on the X server: it starts a program and sees its
// windows map and paint (X damage events), clicks and types as the player does (XTest), and
// times a click from its release to the paint it causes. Times are milliseconds of the
// monotonic clock; every result is one line "name value...", for bench/report to read.
//
//   perf-probe start [--title T [--nth N]] [--watch MS] [--split Y] -- PROGRAM ARGS...
//       Starts the program and watches for MS (default 3000): "mapped MS", "first-paint MS",
//       and for the Nth window (default the first) mapped with the name T "title-mapped MS",
//       "title-paint MS", then one line
//       "frame MS TOP BOTTOM" per burst of paints of that window, TOP and BOTTOM saying whether
//       the rows above and below row Y (device pixels) changed. Ends the program after.
//   perf-probe click WINDOW X Y [--then-map T MS | --frames MS]
//   perf-probe type TEXT [--then-map T MS]          ("\n" in TEXT is Return)
//       A click at X, Y of the window (device pixels), or keys typed; with --then-map, waits
//       up to MS for the next window named T to map and prints "window ID"; with --frames,
//       prints "frame MS" for each burst of paints of the window in the MS after the release.
//   perf-probe wait-map T MS [N]
//       Waits up to MS for the next window named T to map (the Nth such, default the first)
//       and prints "window ID".
//   perf-probe clicks WINDOW COUNT [--before X Y] X Y [[--before X Y] X Y]...
//       COUNT clicks, taking the given points in turn; a point's --before click comes first,
//       untimed. Prints "click MS" per click: from the release reaching the server to the last
//       paint of the window that followed it.
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "perf-probe: %s\n", message.c_str());
    std::exit(2);
}

struct Display_ {
    Display* dpy = nullptr;
    int damageEvent = 0;
};

Display_ Open() {
    Display_ d;
    d.dpy = XOpenDisplay(nullptr);
    if (!d.dpy) Fail("no X display");
    int damageError = 0;
    if (!XDamageQueryExtension(d.dpy, &d.damageEvent, &damageError)) Fail("the X server has no DAMAGE");
    int a = 0, b = 0, c = 0, e = 0;
    if (!XTestQueryExtension(d.dpy, &a, &b, &c, &e)) Fail("the X server has no XTEST");
    return d;
}

std::string NameOf(Display* dpy, Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(dpy, window, &name) && name) result = name;
    if (name) XFree(name);
    return result;
}

// Waits for the next event, at most until the deadline; false when none came.
bool NextEvent(Display* dpy, XEvent& event, double deadline) {
    while (!XPending(dpy)) {
        const double left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(dpy, &event);
    return true;
}

// The next top-level window named title to map, within ms; 0 when none did.
Window AwaitMap(Display_& d, const std::string& title, double ms, int nth = 1) {
    const double deadline = NowMs() + ms;
    XEvent event;
    while (NextEvent(d.dpy, event, deadline)) {
        if (event.type == MapNotify && NameOf(d.dpy, event.xmap.window) == title && --nth == 0) return event.xmap.window;
    }
    return 0;
}

void Pointer(Display* dpy, Window window, int x, int y) {
    Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(dpy, -1, rootX, rootY, CurrentTime);
    XSync(dpy, False);
}

void Button(Display* dpy, bool down) {
    XTestFakeButtonEvent(dpy, 1, down ? True : False, CurrentTime);
    XSync(dpy, False);
}

// Damage events until none has come for quietMs (or maxMs passed); the time of the last one.
std::optional<double> LastPaint(Display_& d, double quietMs, double maxMs) {
    const double end = NowMs() + maxMs;
    std::optional<double> last;
    XEvent event;
    while (NextEvent(d.dpy, event, std::min(end, NowMs() + quietMs))) {
        if (event.type == d.damageEvent + XDamageNotify) last = NowMs();
    }
    return last;
}

// A checksum of the window's rows [from, to).
unsigned long long Rows(Display* dpy, Window window, int from, int to) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(dpy, window, &attributes);
    to = std::min(to, attributes.height);
    if (from >= to || attributes.width <= 0) return 0;
    XImage* image = XGetImage(dpy, window, 0, from, attributes.width, to - from, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long long sum = 1469598103934665603ull;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) sum = (sum ^ XGetPixel(image, x, y)) * 1099511628211ull;
    }
    XDestroyImage(image);
    return sum;
}

int Start(int argc, char** argv) {
    std::string title;
    double watch = 3000;
    int split = 0;
    int nth = 1;
    int i = 0;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--title") && i + 1 < argc) title = argv[++i];
        else if (!std::strcmp(argv[i], "--watch") && i + 1 < argc) watch = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--split") && i + 1 < argc) split = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--nth") && i + 1 < argc) nth = std::atoi(argv[++i]);
    }
    if (i + 1 >= argc) Fail("start: no program after --");
    Display_ d = Open();
    const Window root = DefaultRootWindow(d.dpy);
    XSelectInput(d.dpy, root, SubstructureNotifyMask);
    XSync(d.dpy, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i + 1], argv + i + 1);
        _exit(127);
    }
    std::map<Window, Damage> damages;
    std::optional<double> mapped, firstPaint, titleMapped, titlePaint;
    Window titled = 0;
    // Paints of the titled window come in bursts; a burst ends when none came for 3 ms.
    double burst = -1;   // the time of the burst's first paint; negative: no burst
    unsigned long long top = 0, bottom = 0;
    const auto endBurst = [&] {
        const unsigned long long nowTop = Rows(d.dpy, titled, 0, split);
        const unsigned long long nowBottom = Rows(d.dpy, titled, split, 1 << 20);
        std::printf("frame %.2f %d %d\n", burst - start, nowTop != top, nowBottom != bottom);
        top = nowTop;
        bottom = nowBottom;
        burst = -1;
    };
    const double end = start + watch;
    XEvent event;
    while (NowMs() < end) {
        const double deadline = burst >= 0 ? std::min(end, NowMs() + 3) : end;
        if (!NextEvent(d.dpy, event, deadline)) {
            if (burst >= 0) endBurst();
            continue;
        }
        const double at = NowMs();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            damages[event.xcreatewindow.window] =
                XDamageCreate(d.dpy, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            if (!mapped) mapped = at - start;
            if (!titled && !title.empty() && NameOf(d.dpy, event.xmap.window) == title && --nth == 0) {
                titled = event.xmap.window;
                titleMapped = at - start;
            }
        } else if (event.type == d.damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
            if (!firstPaint) firstPaint = at - start;
            if (titled && damage.drawable == titled) {
                if (!titlePaint) titlePaint = at - start;
                if (burst < 0) burst = at;
            }
        }
    }
    if (mapped) std::printf("mapped %.2f\n", *mapped);
    if (firstPaint) std::printf("first-paint %.2f\n", *firstPaint);
    if (titleMapped) std::printf("title-mapped %.2f\n", *titleMapped);
    if (titlePaint) std::printf("title-paint %.2f\n", *titlePaint);
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}

// "--then-map T MS" at argv[0]: the window that maps next, printed.
void ThenMap(Display_& d, int argc, char** argv, bool selected) {
    if (argc < 3 || std::strcmp(argv[0], "--then-map") != 0) return;
    if (!selected) Fail("--then-map needs the root selected first");
    const Window window = AwaitMap(d, argv[1], std::atof(argv[2]));
    if (!window) Fail(std::string("no window \"") + argv[1] + "\" mapped");
    std::printf("window %lu\n", window);
}

bool WantsMap(int argc, char** argv) { return argc >= 3 && std::strcmp(argv[0], "--then-map") == 0; }

// Bursts of paints (none for 3 ms ends one) within ms from now, each printed as its start.
void Frames(Display_& d, double ms) {
    const double start = NowMs();
    const double end = start + ms;
    double burst = -1;
    XEvent event;
    while (NowMs() < end) {
        if (!NextEvent(d.dpy, event, burst >= 0 ? std::min(end, NowMs() + 3) : end)) {
            if (burst >= 0) std::printf("frame %.2f\n", burst - start);
            burst = -1;
            continue;
        }
        if (event.type == d.damageEvent + XDamageNotify && burst < 0) burst = NowMs();
    }
}

int Click(int argc, char** argv) {
    if (argc < 3) Fail("click WINDOW X Y");
    Display_ d = Open();
    const Window window = std::strtoul(argv[0], nullptr, 0);
    const bool waits = WantsMap(argc - 3, argv + 3);
    const bool frames = argc >= 5 && std::strcmp(argv[3], "--frames") == 0;
    if (waits) XSelectInput(d.dpy, DefaultRootWindow(d.dpy), SubstructureNotifyMask);
    if (frames) {
        XDamageCreate(d.dpy, window, XDamageReportRawRectangles);
        XSync(d.dpy, False);
    }
    Pointer(d.dpy, window, std::atoi(argv[1]), std::atoi(argv[2]));
    Button(d.dpy, true);
    usleep(30000);
    Button(d.dpy, false);
    ThenMap(d, argc - 3, argv + 3, waits);
    if (frames) Frames(d, std::atof(argv[4]));
    return 0;
}

int Type(int argc, char** argv) {
    if (argc < 1) Fail("type TEXT");
    Display_ d = Open();
    const bool waits = WantsMap(argc - 1, argv + 1);
    if (waits) XSelectInput(d.dpy, DefaultRootWindow(d.dpy), SubstructureNotifyMask);
    for (const char* c = argv[0]; *c; ++c) {
        KeySym sym = 0;
        if (c[0] == '\\' && c[1] == 'n') {
            sym = XK_Return;
            ++c;
        } else {
            sym = static_cast<unsigned char>(*c);
        }
        const KeyCode code = XKeysymToKeycode(d.dpy, sym);
        const bool shifted = XkbKeycodeToKeysym(d.dpy, code, 0, 0) != sym;
        if (shifted) XTestFakeKeyEvent(d.dpy, XKeysymToKeycode(d.dpy, XK_Shift_L), True, CurrentTime);
        XTestFakeKeyEvent(d.dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(d.dpy, code, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(d.dpy, XKeysymToKeycode(d.dpy, XK_Shift_L), False, CurrentTime);
        XSync(d.dpy, False);
        usleep(20000);
    }
    ThenMap(d, argc - 1, argv + 1, waits);
    return 0;
}

int WaitMap(int argc, char** argv) {
    if (argc < 2) Fail("wait-map TITLE MS [N]");
    Display_ d = Open();
    XSelectInput(d.dpy, DefaultRootWindow(d.dpy), SubstructureNotifyMask);
    XSync(d.dpy, False);
    // Ready: the caller may start what maps the window.
    std::fprintf(stderr, "ready\n");
    const Window window = AwaitMap(d, argv[0], std::atof(argv[1]), argc > 2 ? std::atoi(argv[2]) : 1);
    if (!window) Fail(std::string("no window \"") + argv[0] + "\" mapped");
    std::printf("window %lu\n", window);
    return 0;
}

struct Target {
    std::optional<std::pair<int, int>> before;
    std::pair<int, int> at;
};

int Clicks(int argc, char** argv) {
    if (argc < 4) Fail("clicks WINDOW COUNT [--before X Y] X Y ...");
    const Window window = std::strtoul(argv[0], nullptr, 0);
    const int count = std::atoi(argv[1]);
    std::vector<Target> targets;
    for (int i = 2; i + 1 < argc;) {
        Target target;
        if (!std::strcmp(argv[i], "--before") && i + 4 < argc) {
            target.before = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
            i += 3;
        }
        target.at = {std::atoi(argv[i]), std::atoi(argv[i + 1])};
        i += 2;
        targets.push_back(target);
    }
    if (targets.empty()) Fail("clicks: no point");
    Display_ d = Open();
    XDamageCreate(d.dpy, window, XDamageReportRawRectangles);
    XSync(d.dpy, False);
    LastPaint(d, 200, 2000);
    for (int n = 0; n < count; ++n) {
        const Target& target = targets[static_cast<std::size_t>(n) % targets.size()];
        if (target.before) {
            Pointer(d.dpy, window, target.before->first, target.before->second);
            Button(d.dpy, true);
            usleep(20000);
            Button(d.dpy, false);
            LastPaint(d, 150, 2000);
        }
        Pointer(d.dpy, window, target.at.first, target.at.second);
        LastPaint(d, 50, 1000);
        Button(d.dpy, true);
        LastPaint(d, 80, 1000);
        Button(d.dpy, false);
        const double released = NowMs();
        const auto painted = LastPaint(d, 150, 2000);
        if (painted) {
            std::printf("click %.3f\n", *painted - released);
        } else {
            std::printf("click none\n");
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("start | click | type | clicks | wait-map");
    const std::string verb = argv[1];
    if (verb == "start") return Start(argc - 2, argv + 2);
    if (verb == "click") return Click(argc - 2, argv + 2);
    if (verb == "type") return Type(argc - 2, argv + 2);
    if (verb == "clicks") return Clicks(argc - 2, argv + 2);
    if (verb == "wait-map") return WaitMap(argc - 2, argv + 2);
    Fail("unknown verb " + verb);
}

// Start-up benchmark: for each program given, the time from exec to its window mapped and first
// drawn, and the process's peak memory, over alternating rounds in one X server.
//
//   quarvel_startup_bench [--rounds N] [--resources TEXT] [--launcher COMMAND] [--also PROGRAM]...
//                         [--settle MS] [--cpu] PROGRAM BASELINE [BASELINE...]
//
// The first baseline is the one the goal is set against; the others are reported beside it.
// Each --also program is measured in the same rounds and compared with PROGRAM and the first
// baseline. A program may be preceded by environment settings, in one argument:
// "QUARVEL_SCALE=2 build/bin/quarvel". --resources puts TEXT on the root window as the resource
// database a desktop sets there (Xft.dpi and the like), which each program reads as it connects.
// --launcher runs every program through COMMAND (words split on blanks), as "wine64" runs a Windows
// program: COMMAND is what is started and timed, and its process is the one whose peak is read.
// --settle MS times a window drawn in several strokes (Wine draws the menu bar, the client area and
// each control in turn) to its last stroke that no other follows within MS; the first is reported
// beside it. --cpu adds the CPU time the started process used (user and system, from wait4), which
// a busy machine changes far less than the time to the window.
// The harness watches the root window for new top-level windows (CreateNotify, MapNotify) and
// keeps one Damage monitor on the root window, made before any program starts: the first drawing
// the client does inside its window after mapping it is reported by the server itself
// (DamageNotify); nothing is polled or slept. (A monitor put on the window when it is created
// comes too late for a program that creates and maps its window while holding the server, as
// Quarvel does: made on a window already on the screen, it reports the whole window damaged at
// once, before the program has drawn anything.) Once drawn, the child is ended and its peak resident size read from
// wait4's rusage. Rounds alternate the programs, each round starting one program further on, so a drift in the
// machine's load falls on all alike.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

constexpr int kTimeoutMs = 10000;  // a program that shows nothing in this long has failed

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Windows die with their client while the harness still holds Damage monitors on them; the errors
// that follow are expected and harmless.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// A program to start: its path, the launcher that runs it (none: itself), the environment it gets,
// and the name it is reported by.
struct Program {
    std::string path;
    std::vector<std::string> launcher;
    std::vector<std::string> environment;
    std::string name;
};

struct Sample {
    double mappedMs = 0;
    double firstDrawnMs = 0;
    double drawnMs = 0;
    double cpuMs = 0;
    long peakKb = 0;
};

class Harness {
public:
    explicit Harness(int settleMs) : display_(XOpenDisplay(nullptr)), settleMs_(settleMs) {
        if (!display_) throw std::runtime_error("cannot open the X display (run it through bench/startup/run)");
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        XSetErrorHandler(IgnoreXError);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // Drawing in a top-level window shows on the root window too: one monitor there, made
        // before any program starts, sees each window's first drawing however soon it comes.
        screenDamage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
        XSync(display_, False);
    }
    ~Harness() { XCloseDisplay(display_); }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The root window's resource database, as a desktop sets it.
    void SetResources(const std::string& text) {
        XChangeProperty(display_, root_, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        XSync(display_, False);
    }

    Sample Run(const Program& program) {
        Discard();
        const double start = NowMs();
        std::vector<std::string> command = program.launcher;
        command.push_back(program.path);
        const pid_t child = child_process::Spawn(command, program.environment);
        if (child <= 0) throw std::runtime_error("cannot start " + program.path);
        Sample sample;
        std::map<Window, XRectangle> created;  // the program's top-level windows, where they stand
        Window mapped = None;
        while (sample.firstDrawnMs == 0) {
            XEvent event;
            if (!NextEvent(event, child, program.name)) continue;
            if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
                !event.xcreatewindow.override_redirect) {
                const XCreateWindowEvent& c = event.xcreatewindow;
                created[c.window] = {static_cast<short>(c.x), static_cast<short>(c.y),
                                     static_cast<unsigned short>(c.width), static_cast<unsigned short>(c.height)};
            } else if (event.type == MapNotify && created.count(event.xmap.window) && mapped == None) {
                mapped = event.xmap.window;
                sample.mappedMs = NowMs() - start;
            } else if (event.type == damageEventBase_ + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (mapped != None && Overlap(damage.area, created[mapped])) sample.firstDrawnMs = NowMs() - start;
                XDamageSubtract(display_, screenDamage_, None, None);
            }
        }
        sample.drawnMs = settleMs_ > 0 ? Settle(created[mapped], start, sample.firstDrawnMs) : sample.firstDrawnMs;
        XSync(display_, False);
        kill(child, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        sample.peakKb = usage.ru_maxrss;
        sample.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
        AwaitDestroyed(mapped);
        return sample;
    }

private:
    // Waits for the next X event; false when none came yet. A child that exits or a wait that
    // outlasts the timeout is an error.
    bool NextEvent(XEvent& event, pid_t child, const std::string& program) {
        if (XPending(display_)) {
            XNextEvent(display_, &event);
            return true;
        }
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        if (poll(&fd, 1, kTimeoutMs) == 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            throw std::runtime_error(program + " showed no window within " + std::to_string(kTimeoutMs) + " ms");
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            throw std::runtime_error(program + " ended before its window was drawn");
        }
        return false;
    }

    // The time of the last drawing inside `window` that no other followed within settleMs_, from the
    // drawing at `lastMs` on (times since `start`).
    double Settle(const XRectangle& window, double start, double lastMs) {
        while (true) {
            if (NowMs() - start > kTimeoutMs) throw std::runtime_error("a window went on drawing for too long");
            if (!XPending(display_)) {
                const int quiet = static_cast<int>(start + lastMs + settleMs_ - NowMs()) + 1;
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                if (quiet <= 0 || poll(&fd, 1, quiet) == 0) return lastMs;
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == damageEventBase_ + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (Overlap(damage.area, window)) lastMs = NowMs() - start;
                XDamageSubtract(display_, screenDamage_, None, None);
            }
        }
    }

    // The next round starts only once the server has torn down the last window.
    void AwaitDestroyed(Window window) {
        const double deadline = NowMs() + kTimeoutMs;
        while (NowMs() < deadline) {
            XEvent event;
            if (XPending(display_)) {
                XNextEvent(display_, &event);
                if (event.type == DestroyNotify && event.xdestroywindow.window == window) return;
                continue;
            }
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(deadline - NowMs()) + 1);
        }
    }

    // Forgets what came before, the root's repainting where the last window was among it.
    void Discard() {
        for (int pass = 0; pass < 2; ++pass) {
            XSync(display_, False);
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
            }
            XDamageSubtract(display_, screenDamage_, None, None);
        }
    }

    static double Ms(const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    }

    static bool Overlap(const XRectangle& a, const XRectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    Display* display_;
    int settleMs_;
    Window root_ = None;
    Damage screenDamage_ = None;
    int damageEventBase_ = 0;
};

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : static_cast<T>((values[n / 2 - 1] + values[n / 2]) / 2);
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// "NAME=VALUE ... PATH": the program at PATH with those settings added to this environment.
Program ProgramOf(const std::string& commandLine) {
    Program program;
    program.environment = child_process::Environment();
    std::istringstream words(commandLine);
    std::vector<std::string> settings;
    for (std::string word; words >> word;) {
        if (word.find('=') == std::string::npos) {
            program.path = word;
            break;
        }
        settings.push_back(word);
    }
    program.name = BaseName(program.path);
    for (const std::string& setting : settings) {
        const std::string prefix = setting.substr(0, setting.find('=') + 1);
        std::erase_if(program.environment, [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
        program.environment.push_back(setting);
        program.name += " " + setting;
    }
    return program;
}

struct Results {
    std::vector<double> mapped, firstDrawn, drawn, cpu, peakKb;
};

// The most the program may take of the first baseline's time and peak memory.
struct Goal {
    double time = 1.3, memory = 1.3;
};

void PrintRatio(const std::string& what, const Results& program, const Results& baseline, const Goal* goal, bool cpu) {
    const double timeRatio = Median(program.drawn) / Median(baseline.drawn);
    const double memoryRatio = Median(program.peakKb) / Median(baseline.peakKb);
    std::printf("%s: time %.2fx, peak memory %.2fx", what.c_str(), timeRatio, memoryRatio);
    if (cpu) std::printf(", cpu %.2fx", Median(program.cpu) / Median(baseline.cpu));
    if (goal)
        std::printf(
            " (goal: time <= %.2fx %s, memory <= %.2fx %s)", goal->time, timeRatio <= goal->time ? "met" : "MISSED",
            goal->memory, memoryRatio <= goal->memory ? "met" : "MISSED");
    std::printf("\n");
}

int Main(int argc, char** argv) {
    int rounds = 30;
    std::string resources;
    std::vector<std::string> launcher;
    int settleMs = 0;
    bool cpu = false;
    Goal goal;
    std::vector<Program> programs, also;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if (arg == "--launcher" && i + 1 < argc) {
            std::istringstream words(argv[++i]);
            for (std::string word; words >> word;) launcher.push_back(word);
        } else if (arg == "--settle" && i + 1 < argc) {
            settleMs = std::atoi(argv[++i]);
        } else if (arg == "--cpu") {
            cpu = true;
        } else if (arg == "--goal" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%lf,%lf", &goal.time, &goal.memory) == 2) {
            ++i;
        } else if (arg == "--also" && i + 1 < argc) {
            also.push_back(ProgramOf(argv[++i]));
        } else {
            programs.push_back(ProgramOf(arg));
        }
    }
    if (programs.size() < 2 || rounds < 1) {
        std::fprintf(stderr,
                     "usage: %s [--rounds N] [--resources TEXT] [--launcher COMMAND] [--also PROGRAM]... [--settle MS] "
                     "[--cpu] [--goal TIME,MEMORY] PROGRAM BASELINE [BASELINE...]\n",
                     argv[0]);
        return 2;
    }
    // Reported in this order: the program, those measured beside it, the baselines.
    const std::size_t alsoCount = also.size();
    programs.insert(programs.begin() + 1, also.begin(), also.end());
    for (Program& program : programs) program.launcher = launcher;

    Harness harness(settleMs);
    if (!resources.empty()) harness.SetResources(resources);
    const std::size_t count = programs.size();
    for (const auto& program : programs) harness.Run(program);  // warm-up: libraries and fonts into the page cache
    std::vector<Results> results(count);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(round)) % count;
            const Sample s = harness.Run(programs[which]);
            results[which].mapped.push_back(s.mappedMs);
            results[which].firstDrawn.push_back(s.firstDrawnMs);
            results[which].drawn.push_back(s.drawnMs);
            results[which].cpu.push_back(s.cpuMs);
            results[which].peakKb.push_back(static_cast<double>(s.peakKb));
        }
    }

    std::printf("start-up over %d alternating rounds (medians; min..max of exec to drawn)\n", rounds);
    int width = 26;  // the names' column, wide enough for the longest
    for (const auto& program : programs) width = std::max(width, static_cast<int>(program.name.size()));
    if (settleMs > 0)
        std::printf(
            "first: the window's first drawing; drawn: its last that no other followed within %d ms\n", settleMs);
    if (cpu) std::printf("cpu: the CPU time, user and system, of the process started\n");
    std::printf("%-*s %12s", width, "program", "mapped ms");
    if (settleMs > 0) std::printf(" %12s", "first ms");
    std::printf(" %12s %18s", "drawn ms", "drawn min..max");
    if (cpu) std::printf(" %12s", "cpu ms");
    std::printf(" %12s\n", "peak KiB");
    for (std::size_t k = 0; k < count; ++k) {
        const Results& r = results[k];
        const auto [lo, hi] = std::minmax_element(r.drawn.begin(), r.drawn.end());
        std::printf("%-*s %12.2f", width, programs[k].name.c_str(), Median(r.mapped));
        if (settleMs > 0) std::printf(" %12.2f", Median(r.firstDrawn));
        std::printf(" %12.2f %8.2f..%-8.2f", Median(r.drawn), *lo, *hi);
        if (cpu) std::printf(" %12.2f", Median(r.cpu));
        std::printf(" %12.0f\n", Median(r.peakKb));
    }
    const std::size_t first = 1 + alsoCount;  // the first baseline, the one the goal is set against
    for (std::size_t k = first; k < count; ++k)
        PrintRatio(
            programs[0].name + " / " + programs[k].name, results[0], results[k], k == first ? &goal : nullptr, cpu);
    for (std::size_t k = 1; k < first; ++k) {
        PrintRatio(programs[k].name + " / " + programs[first].name, results[k], results[first], nullptr, cpu);
        PrintRatio(programs[k].name + " / " + programs[0].name, results[k], results[0], nullptr, cpu);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarvel_startup_bench: %s\n", e.what());
        return 1;
    }
}

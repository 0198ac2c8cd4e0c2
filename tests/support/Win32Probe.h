#pragma once

// The Win32 probe (tests/win32/Probe.cpp) run under Wine from a test on the X side, its lines read
// back: what a Windows program under test shows, as Win32 tells it. The probe's head comment
// describes each command and line; here each becomes a struct. A run that fails (the window has
// gone, the probe could not start) or a line that does not read as described throws
// std::runtime_error with what the probe said.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

namespace win32_probe {

// A rectangle as Win32 gives it: right and bottom lie just outside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    bool operator==(const Rect&) const = default;
};

// A window or menu handle as the probe writes it and takes it back ("0x1004c"; "0x0" for none).
using Handle = std::string;

// Comma-separated names, as the probe writes flags ("-" for none).
struct Flags {
    std::vector<std::string> names;
    bool Has(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
};

struct Window {
    Handle handle;
    unsigned long pid = 0;  // Windows' process id
    std::string className;
    bool visible = false;
    std::string state;  // normal, minimised, maximised
    Rect window, client;
    std::optional<Rect> frame;  // where the system tells the visible frame
    std::string title;
};

struct Control {
    int z = 0;  // 0 at the top
    Handle handle;
    std::string className;
    int id = 0;
    Flags flags;
    unsigned long style = 0, exStyle = 0;
    Rect rect;                      // in the parent's client coordinates
    std::optional<int> fontHeight;  // LOGFONT's lfHeight
    std::string fontFace;           // "system" for a control given no font
    std::string text;
};

struct MenuItem {
    std::string path;  // "0" on the bar, "2.0" in the list of the bar's item 2
    std::optional<int> id;
    Flags flags;
    std::optional<Rect> rect;  // on the screen; none for a closed list's items
    std::string text;
};

struct Menu {
    Handle handle;
    std::optional<Rect> bar;
    std::vector<MenuItem> items;
    const MenuItem* Item(const std::string& path) const {
        for (const MenuItem& item : items)
            if (item.path == path) return &item;
        return nullptr;
    }
};

struct Focus {
    Handle focus;  // "0x0" when nothing has it
    std::string className;
    std::optional<int> id;
    Handle active, capture;
    Flags flags;
    std::optional<std::pair<int, int>> selection;  // an Edit's, in characters
    std::optional<std::pair<Handle, Rect>> caret;  // in its window's client coordinates
};

struct Button {
    int id = 0;
    Rect rect;  // on the screen
    bool isDefault = false;
    std::string text;
};

struct MessageBox {
    Handle handle;
    Rect rect;
    std::string title;
    std::vector<std::string> text;
    std::string icon;  // stop, question, exclamation, information, other, none
    std::vector<Button> buttons;
};

struct Tooltip {
    Handle handle;
    Rect rect;  // on the screen
    std::string text;
};

struct Dpi {
    int dpi = 0;
    std::string awareness;
    int systemDpi = 0;
};

struct Memory {
    unsigned long long peakWorkingSet = 0, workingSet = 0, privateBytes = 0;
};

// An object a screen reader reads (MSAA), as the probe's `accessible` lines describe it.
struct Accessible {
    std::string path;  // "0" the client area, "1" its first child, "2.1" a child's child; "hit"
    std::string kind;  // object, or simple: a child id its parent answers for
    std::string role;
    Flags states;
    std::optional<Rect> rect;  // on the screen
    std::string name, value, description;
};

// An event a reader hears, with the object it is about as the reader reads it then.
struct AccessibleEvent {
    std::string name;  // focus, namechange, valuechange, show, hide, alert, liveregion
    Handle window;
    long child = 0;
    std::string role, objectName, value;
    bool operator==(const AccessibleEvent&) const = default;
};

// One line of the probe: its fields, escapes undone.
using Line = std::vector<std::string>;

inline std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char c = field[++i];
        text += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return text;
}

inline std::vector<Line> SplitLines(const std::string& output) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        Line fields;
        std::size_t field = start;
        for (std::size_t tab; (tab = output.find('\t', field)) < end; field = tab + 1)
            fields.push_back(Unescape(output.substr(field, tab - field)));
        fields.push_back(Unescape(output.substr(field, end - field)));
        lines.push_back(std::move(fields));
        start = end + 1;
    }
    return lines;
}

namespace parse {

[[noreturn]] inline void Malformed(const Line& line) {
    std::string text;
    for (const std::string& field : line) text += (text.empty() ? "" : "\t") + field;
    throw std::runtime_error("the probe wrote a line that does not read as described: " + text);
}

inline void Expect(const Line& line, const char* kind, std::size_t fields) {
    if (line.size() != fields || line[0] != kind) Malformed(line);
}

inline long long Number(const Line& line, const std::string& text, int base = 10) {
    std::size_t used = 0;
    try {
        const long long value = std::stoll(text, &used, base);
        if (used == text.size()) return value;
    } catch (const std::logic_error&) {}
    Malformed(line);
}

inline int Int(const Line& line, const std::string& text) { return static_cast<int>(Number(line, text)); }

inline std::optional<int> OptionalInt(const Line& line, const std::string& text) {
    if (text == "-") return std::nullopt;
    return Int(line, text);
}

inline Rect RectOf(const Line& line, const std::string& text) {
    Rect r;
    int used = 0;
    const int n = std::sscanf(text.c_str(), "%d,%d,%d,%d%n", &r.left, &r.top, &r.right, &r.bottom, &used);
    if (n != 4 || static_cast<std::size_t>(used) != text.size()) Malformed(line);
    return r;
}

inline std::optional<Rect> OptionalRect(const Line& line, const std::string& text) {
    if (text == "-") return std::nullopt;
    return RectOf(line, text);
}

inline Flags FlagsOf(const std::string& text) {
    Flags flags;
    if (text == "-") return flags;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        flags.names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return flags;
}

}  // namespace parse

// Wine's loader in a Wine session (tests/win32/wine-session gives it in WINE).
inline std::string SessionWine() {
    const char* wine = std::getenv("WINE");
    return wine ? wine : "wine64";
}

class Probe {
public:
    // `launcher`: the command that runs a Windows program (Wine's loader, with the session's prefix
    // in `env`); `probe`: quarvel_win32_probe.exe, its hook library beside it.
    Probe(std::vector<std::string> launcher, std::string probe,
          std::vector<std::string> env = child_process::Environment())
        : launcher_(std::move(launcher)), probe_(std::move(probe)), env_(std::move(env)) {}

    // The probe in the folder `bin` of the Windows programs, run in this process's Wine session.
    static Probe InSession(const std::string& bin) { return Probe({SessionWine()}, bin + "/quarvel_win32_probe.exe"); }

    // Runs the probe with `args` to its end (at most `limit`) and gives what it wrote.
    child_process::Output Run(const std::vector<std::string>& args,
                              std::chrono::seconds limit = std::chrono::seconds(60)) const {
        return child_process::Capture(Command(args), env_, limit);
    }

    // The probe's lines for `args`; a failed run throws.
    std::vector<Line> Lines(const std::vector<std::string>& args) const {
        child_process::Output output = Run(args);
        // On a busy machine Wine has ended a probe with status 1 and not a word from the probe,
        // whose every refusal says why: such a run is made once more.
        if (output.status == 1 && output.err.empty() && output.out.empty()) output = Run(args);
        if (output.status != 0) {
            std::string command;
            for (const std::string& arg : args) command += " " + arg;
            throw std::runtime_error(
                "the probe failed (status " + std::to_string(output.status) + ") on" + command + ": " + output.err);
        }
        return SplitLines(output.out);
    }

    // The top-level windows that have a title; with `title`, those with that title only.
    std::vector<Window> Windows(const std::optional<std::string>& title = std::nullopt) const {
        std::vector<std::string> args = {"windows"};
        if (title) args.push_back(*title);
        std::vector<Window> windows;
        for (const Line& line : Lines(args)) {
            parse::Expect(line, "window", 10);
            windows.push_back({line[1], static_cast<unsigned long>(parse::Number(line, line[2])), line[3],
                               line[4] == "visible", line[5], parse::RectOf(line, line[6]),
                               parse::RectOf(line, line[7]), parse::OptionalRect(line, line[8]), line[9]});
        }
        return windows;
    }

    // Waits, at most `limit`, until one window titled `title` shows and its entry box (an EDIT) has
    // the focus, as a program's window is ready for a person; true, with the window in `shown`, if
    // it did.
    bool WaitForReadyWindow(const std::string& title, std::chrono::milliseconds limit, Window& shown) const {
        return child_process::WaitUntil(
                   [&] {
                       const auto windows = Windows(title);
                       if (windows.size() == 1 && windows[0].visible) shown = windows[0];
                       return !shown.handle.empty();
                   },
                   limit) &&
               child_process::WaitUntil([&] { return FocusOf(shown.handle).className == "Edit"; });
    }

    // The window's child controls, top of the z-order first.
    std::vector<Control> Controls(const Handle& window) const {
        std::vector<Control> controls;
        for (const Line& line : Lines({"controls", window})) {
            parse::Expect(line, "control", 12);
            controls.push_back({parse::Int(line, line[1]), line[2], line[3], parse::Int(line, line[4]),
                                parse::FlagsOf(line[5]), static_cast<unsigned long>(parse::Number(line, line[6], 16)),
                                static_cast<unsigned long>(parse::Number(line, line[7], 16)),
                                parse::RectOf(line, line[8]), parse::OptionalInt(line, line[9]), line[10], line[11]});
        }
        return controls;
    }

    Menu MenuOf(const Handle& window) const {
        Menu menu;
        for (const Line& line : Lines({"menu", window})) {
            if (!line.empty() && line[0] == "menubar") {
                parse::Expect(line, "menubar", 3);
                menu.handle = line[1];
                menu.bar = parse::OptionalRect(line, line[2]);
                continue;
            }
            parse::Expect(line, "item", 6);
            menu.items.push_back({line[1], parse::OptionalInt(line, line[2]), parse::FlagsOf(line[3]),
                                  parse::OptionalRect(line, line[4]), line[5]});
        }
        return menu;
    }

    // The keyboard focus of the window's thread.
    Focus FocusOf(const Handle& window) const {
        Focus focus;
        for (const Line& line : Lines({"focus", window})) {
            if (line.empty()) parse::Malformed(line);
            if (line[0] == "focus") {
                parse::Expect(line, "focus", 7);
                focus.focus = line[1];
                focus.className = line[2];
                focus.id = parse::OptionalInt(line, line[3]);
                focus.active = line[4];
                focus.capture = line[5];
                focus.flags = parse::FlagsOf(line[6]);
            } else if (line[0] == "selection") {
                parse::Expect(line, "selection", 3);
                focus.selection = std::pair(parse::Int(line, line[1]), parse::Int(line, line[2]));
            } else {
                parse::Expect(line, "caret", 3);
                focus.caret = std::pair(line[1], parse::RectOf(line, line[2]));
            }
        }
        return focus;
    }

    // The message boxes the window owns.
    std::vector<MessageBox> MessageBoxes(const Handle& owner) const {
        std::vector<MessageBox> boxes;
        for (const Line& line : Lines({"messagebox", owner})) {
            if (line.empty()) parse::Malformed(line);
            if (line[0] == "messagebox") {
                parse::Expect(line, "messagebox", 4);
                boxes.push_back({line[1], parse::RectOf(line, line[2]), line[3], {}, "", {}});
                continue;
            }
            if (boxes.empty()) parse::Malformed(line);
            MessageBox& box = boxes.back();
            if (line[0] == "text") {
                parse::Expect(line, "text", 2);
                box.text.push_back(line[1]);
            } else if (line[0] == "icon") {
                parse::Expect(line, "icon", 2);
                box.icon = line[1];
            } else {
                parse::Expect(line, "button", 5);
                box.buttons.push_back(
                    {parse::Int(line, line[1]), parse::RectOf(line, line[2]), line[3] == "default", line[4]});
            }
        }
        return boxes;
    }

    // The tooltips the window's thread shows now.
    std::vector<Tooltip> TooltipsOf(const Handle& window) const {
        std::vector<Tooltip> tips;
        for (const Line& line : Lines({"tooltips", window})) {
            parse::Expect(line, "tooltip", 4);
            tips.push_back({line[1], parse::RectOf(line, line[2]), line[3]});
        }
        return tips;
    }

    Dpi DpiOf(const Handle& window) const {
        const std::vector<Line> lines = Lines({"dpi", window});
        if (lines.size() != 1) throw std::runtime_error("the probe wrote no density");
        parse::Expect(lines[0], "dpi", 5);
        return {parse::Int(lines[0], lines[0][2]), lines[0][3], parse::Int(lines[0], lines[0][4])};
    }

    // A process's memory; `pid` is Windows' process id (Window::pid).
    Memory MemoryOf(unsigned long pid) const {
        const std::vector<Line> lines = Lines({"memory", std::to_string(pid)});
        if (lines.size() != 1) throw std::runtime_error("the probe wrote no memory");
        const Line& line = lines[0];
        parse::Expect(line, "memory", 5);
        const auto bytes = [&](const std::string& text) {
            return static_cast<unsigned long long>(parse::Number(line, text));
        };
        return {bytes(line[2]), bytes(line[3]), bytes(line[4])};
    }

    // The DLLs a process has loaded, by their file names in lower case.
    std::vector<std::string> ModulesOf(unsigned long pid) const {
        std::vector<std::string> modules;
        for (const Line& line : Lines({"modules", std::to_string(pid)})) {
            parse::Expect(line, "module", 2);
            modules.push_back(line[1]);
        }
        return modules;
    }

    // The window's client area and its children as a screen reader reads them from another
    // process, depth first.
    std::vector<Accessible> AccessibleTreeOf(const Handle& window) const {
        std::vector<Accessible> tree;
        for (const Line& line : Lines({"accessible", window})) tree.push_back(AccessibleOf(line));
        return tree;
    }

    // What a reader finds at x, y of the screen over the window.
    Accessible AccessibleAt(const Handle& window, int x, int y) const {
        const std::vector<Line> lines = Lines({"accessibleat", window, std::to_string(x), std::to_string(y)});
        if (lines.size() != 1) throw std::runtime_error("the probe found no object there");
        return AccessibleOf(lines[0]);
    }

    // Starts the probe with `args`, its standard output going to the file `output`; its pid, or -1.
    pid_t Start(const std::vector<std::string>& args, const std::string& output, std::chrono::seconds limit) const {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0) return -1;
        const pid_t pid = child_process::Spawn(child_process::UnderTimeout(Command(args), limit), env_, {file, -1, ""});
        close(file);
        return pid;
    }

    // Puts the UTF-8 text of `file`, a Unix path that Wine's drive Z: reaches, on Windows' clipboard,
    // as a Windows program copies it.
    void CopyToClipboard(const std::string& file) const {
        std::string windowsPath = "Z:" + file;
        std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
        Lines({"copy", windowsPath});
    }

private:
    // The command line that runs the probe with `args`.
    std::vector<std::string> Command(const std::vector<std::string>& args) const {
        std::vector<std::string> argv = launcher_;
        argv.push_back(probe_);
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }

    static Accessible AccessibleOf(const Line& line) {
        parse::Expect(line, "accessible", 9);
        return {line[1], line[2], line[3], parse::FlagsOf(line[4]), parse::OptionalRect(line, line[5]),
                line[6], line[7], line[8]};
    }

    std::vector<std::string> launcher_;
    std::string probe_;
    std::vector<std::string> env_;
};

// The probe's `events` command running beside the test for a while: it listens once Ready(), and
// Events() waits for its end and gives what it heard, in the order it heard it.
class EventListener {
public:
    EventListener(const Probe& probe, const Handle& window, std::chrono::milliseconds listening) {
        char path[] = "/tmp/quarvel-events-XXXXXX";
        const int fd = mkstemp(path);
        if (fd >= 0) close(fd);
        file_ = path;
        pid_ = probe.Start({"events", window, std::to_string(listening.count())}, file_,
                           std::chrono::duration_cast<std::chrono::seconds>(listening) + std::chrono::seconds(60));
    }
    ~EventListener() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        unlink(file_.c_str());
    }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    // The probe listens (it wrote "ready"), within `limit`.
    bool Ready(std::chrono::milliseconds limit = std::chrono::milliseconds(30000)) {
        return pid_ > 0 && child_process::WaitUntil([this] { return Written().rfind("ready\n", 0) == 0; }, limit);
    }

    // What it heard, once it has ended; a failed run throws.
    std::vector<AccessibleEvent> Events() {
        if (pid_ <= 0) throw std::runtime_error("the probe did not start to listen");
        int status = 0;
        if (!status_ && waitpid(pid_, &status, 0) == pid_) status_ = status;
        if (!status_ || !WIFEXITED(*status_) || WEXITSTATUS(*status_) != 0)
            throw std::runtime_error("the probe did not listen to its end: " + Written());
        std::vector<AccessibleEvent> events;
        for (const Line& line : SplitLines(Written())) {
            if (line.size() == 1 && line[0] == "ready") continue;
            parse::Expect(line, "event", 7);
            events.push_back(
                {line[1], line[2], static_cast<long>(parse::Number(line, line[3])), line[4], line[5], line[6]});
        }
        return events;
    }

private:
    std::string Written() const {
        std::string text;
        if (FILE* file = std::fopen(file_.c_str(), "rb")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
            std::fclose(file);
        }
        return text;
    }

    std::string file_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace win32_probe

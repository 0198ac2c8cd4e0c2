// The Win32 probe: run under Wine beside a program under test, it reads that program's windows
// through Win32 and prints what it finds, one item a line, fields separated by tabs (UTF-8; a
// backslash, tab or line break inside a field is written \\, \t, \n, \r). Tests on the X side
// drive the program as a person does and read it back here (tests/support/Win32Probe.h).
//
//   quarvel_win32_probe windows [TITLE]    the top-level windows that have a title (only TITLE)
//     window HWND PID CLASS SHOWN STATE WINDOW CLIENT FRAME TITLE
//       SHOWN visible or hidden; STATE normal, minimised or maximised. WINDOW, CLIENT and FRAME are
//       screen rectangles left,top,right,bottom, right and bottom just outside: the window, its
//       client area (below the menu bar) and its visible frame (DWMWA_EXTENDED_FRAME_BOUNDS), "-"
//       where the system cannot tell.
//   quarvel_win32_probe controls HWND      the window's child controls, top of the z-order first
//     control Z HWND CLASS ID FLAGS STYLE EXSTYLE RECT FONTHEIGHT FONTFACE TEXT
//       Z counts from 0 at the top. FLAGS: visible or hidden, disabled, tabstop, border, clientedge;
//       a Static's kind (left, center, right, simple, leftnowordwrap, icon, bitmap, ownerdraw or
//       type=N) and noprefix, notify, centerimage, sunken, endellipsis, pathellipsis, wordellipsis;
//       an Edit's alignment (left, center, right) and multiline, autohscroll, autovscroll,
//       readonly, number, password, uppercase, lowercase, nohidesel, wantreturn; a Button's kind
//       (push, defpush or type=N). STYLE and EXSTYLE: all the bits, 0x... RECT: in the window's
//       client coordinates. FONTHEIGHT: the font's lfHeight (-11 is 11-pixel characters), FONTFACE
//       its face, "system" for a control given no font; "-" "-" where they could not be read.
//       TEXT: WM_GETTEXT.
//   quarvel_win32_probe menu HWND          the window's menu bar and its lists
//     menubar HMENU RECT                   the bar on the screen (GetMenuBarInfo), or "-"
//     item PATH ID FLAGS RECT TEXT         PATH 0, 1, 2 along the bar, 2.0 the first of 2's list;
//       ID the command, "-" for an item that opens a list; FLAGS separator, popup, grayed,
//       disabled, checked, hilite, default, bitmap, ownerdraw, or "-"; RECT on the screen
//       (GetMenuItemRect), "-" for the items of a list while it is closed; TEXT with its & marks.
//   quarvel_win32_probe focus HWND         the keyboard focus of the window's thread
//     focus HWND CLASS ID ACTIVE CAPTURE FLAGS
//       the focused window ("0x0" and "-" "-" for none) and its control id ("-" for a window
//       that is not a control); the thread's active
//       window and the window holding the mouse; FLAGS menumode (a menu is being used),
//       popupmenumode (a list is open; Wine 8 never says it), systemmenumode, movesize,
//       caretblinking, or "-".
//     selection START END                  when the focus is an Edit: EM_GETSEL, in characters
//     caret HWND RECT                      where the thread has a caret, in HWND's client coordinates
//   quarvel_win32_probe messagebox HWND    the message boxes (#32770 dialogs) the window owns
//     messagebox HWND RECT TITLE
//     text TEXT                            the message
//     icon KIND                            stop, question, exclamation, information, other or none
//     button ID RECT FLAGS TEXT            each visible button, on the screen; FLAGS default or "-"
//   quarvel_win32_probe tooltips HWND      the tooltips the window's thread shows now
//     tooltip HWND RECT TEXT               on the screen; TEXT the tip (WM_GETTEXT)
//   quarvel_win32_probe dpi HWND
//     dpi HWND DPI AWARENESS SYSTEMDPI     GetDpiForWindow; AWARENESS unaware, system, permonitor,
//                                          permonitorv2 (the window's); GetDpiForSystem
//   quarvel_win32_probe memory PID         a process's memory by GetProcessMemoryInfo, in bytes
//     memory PID PEAKWORKINGSET WORKINGSET PRIVATE
//   quarvel_win32_probe modules PID        the DLLs a process has loaded (EnumProcessModules)
//     module NAME                          its file's name, in lower case
//   quarvel_win32_probe copy FILE          puts the UTF-8 text of FILE (a Windows path) on the
//                                          clipboard as Unicode text, as a Windows program copies;
//                                          it stays there after the probe ends. Writes nothing.
//   quarvel_win32_probe accessible HWND    the window's client area as a screen reader reads it
//                                          from another process (MSAA), and its children, depth first
//     accessible PATH KIND ROLE STATES RECT NAME VALUE DESCRIPTION
//       PATH 0 for the client area, 1, 2, ... for its children in their order, 2.1 a child's; KIND
//       object (an object of its own) or simple (a child id its parent answers for); ROLE
//       client, window, statictext, text, alert, graphic, pushbutton, menubar or role=N; STATES
//       invisible, offscreen, unavailable, focusable, focused, readonly, protected, selected, or
//       "-"; RECT on the screen; NAME, VALUE, DESCRIPTION empty where there is none. "-" where a
//       property could not be read.
//   quarvel_win32_probe accessibleat HWND X Y
//     accessible hit KIND ROLE ...         what a reader finds at X, Y of the screen
//                                          (AccessibleObjectFromPoint), as above
//   quarvel_win32_probe events HWND MS     listens for MS milliseconds to the events of the window's
//                                          process that readers speak for (SetWinEventHook)
//     ready                                first, once it listens
//     event NAME HWND CHILD ROLE NAME VALUE
//       for the client areas of the window and its children: NAME focus, namechange, valuechange,
//       show, hide, alert or liveregion; CHILD the child id; the object as AccessibleObjectFromEvent
//       gives it then.
//
// HWND and HMENU are written 0x... in hexadecimal, as the commands take them; PID in decimal, as
// the windows list gives it (Windows' process id, not the Unix one). Exit status: 0 with the lines
// written (none where there was nothing to list); 1 when the window or process is not there or
// could not be read, with a line on standard error saying why; 2 for a command line it does not
// know. The menu, the fonts, the message box's icon and the focus are read inside the program
// (InProcessRequest.h): its library quarvel_win32_probe_hook.dll lies beside the probe.
#include <dwmapi.h>
#include <psapi.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "InProcessRequest.h"
#include "ProbeAccessible.h"
#include "ProbeText.h"

namespace {

using probe::Fail;
using probe::Write;

constexpr UINT kTimeoutMs = 5000;  // a program that answers nothing in this long is hung

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

bool IsClass(HWND window, const wchar_t* name) { return _wcsicmp(ClassOf(window).c_str(), name) == 0; }

// WM_GETTEXT, with a bound on the wait: a hung program must not hang the probe.
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(
        window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, kTimeoutMs, &copied);
    text.resize(copied);
    return text;
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT ClientOnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT InParent(HWND child) {
    RECT rect = ScreenRect(child);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Hex(LONG_PTR bits) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(static_cast<DWORD>(bits)));
    return text;
}

// The probe's hook on another thread, and the answers it sends back (InProcessRequest.h).
class Inside {
public:
    // What the hook answered to `request` about `window`; nothing when it could not be asked.
    static std::optional<std::string> Ask(HWND window, probe::Request request) {
        const HWND replyWindow = ReplyWindow();
        const HMODULE library = HookLibrary();
        if (!replyWindow || !library) return std::nullopt;
        // through void*: FARPROC has no parameters, the hook procedure has three
        const auto procedure =
            reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, probe::kHookProcedure)));
        const DWORD thread = GetWindowThreadProcessId(window, nullptr);
        const HHOOK hook =
            procedure && thread ? SetWindowsHookExW(WH_CALLWNDPROC, procedure, library, thread) : nullptr;
        if (!hook) return std::nullopt;
        static const UINT requestMessage = RegisterWindowMessageW(probe::kRequestMessage);
        answer_.reset();
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window, requestMessage, reinterpret_cast<WPARAM>(replyWindow), request, SMTO_ABORTIFHUNG,
                            kTimeoutMs, &result);
        UnhookWindowsHookEx(hook);
        return answer_;
    }

private:
    static LRESULT CALLBACK ReplyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            answer_ = std::string(static_cast<const char*>(data->lpData), data->cbData);
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static HWND ReplyWindow() {
        static const HWND window = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = ReplyProcedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"QuarvelProbeReply";
            RegisterClassW(&windowClass);
            return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   windowClass.hInstance, nullptr);
        }();
        return window;
    }

    // The hook library, from the probe's own folder.
    static HMODULE HookLibrary() {
        static const HMODULE library = [] {
            wchar_t path[MAX_PATH] = L"";
            const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
            std::wstring folder(path, length);
            folder.resize(folder.find_last_of(L"\\/") + 1);
            return LoadLibraryW((folder + probe::kHookLibrary).c_str());
        }();
        return library;
    }

    static inline std::optional<std::string> answer_;
};

// The answer's lines split on their tabs.
std::vector<std::vector<std::string>> Lines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> fields;
        std::size_t field = start;
        for (std::size_t tab; (tab = text.find('\t', field)) < end; field = tab + 1)
            fields.push_back(text.substr(field, tab - field));
        fields.push_back(text.substr(field, end - field));
        lines.push_back(fields);
        start = end + 1;
    }
    return lines;
}

std::optional<HWND> WindowArgument(const wchar_t* text) {
    wchar_t* end = nullptr;
    const unsigned long long value = std::wcstoull(text, &end, 16);
    if (end == text || *end != L'\0') return std::nullopt;
    const auto window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(value));
    if (!IsWindow(window)) return std::nullopt;
    return window;
}

// --- windows

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// A top-level window's title as the system keeps it: for another process's window GetWindowText
// sends nothing, so a hung program cannot hold up the list.
std::wstring TitleOf(HWND window) {
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    return title;
}

int ListWindows(const std::optional<std::wstring>& title) {
    for (const HWND window : TopLevelWindows()) {
        const std::wstring text = TitleOf(window);
        if (text.empty() || (title && text != *title)) continue;
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        RECT frame{};
        const bool hasFrame =
            SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame));
        const char* state = IsIconic(window) ? "minimised" : IsZoomed(window) ? "maximised" : "normal";
        Write(probe::Line(
            {"window", probe::Handle(window), std::to_string(process), probe::Field(ClassOf(window)),
             IsWindowVisible(window) ? "visible" : "hidden", state, probe::Rect(ScreenRect(window)),
             probe::Rect(ClientOnScreen(window)), hasFrame ? probe::Rect(frame) : "-", probe::Field(text)}));
    }
    return 0;
}

// --- controls

std::string StaticFlags(LONG_PTR style) {
    const LONG_PTR type = style & SS_TYPEMASK;
    const LONG_PTR ellipsis = style & SS_ELLIPSISMASK;
    const std::string kind =
        type == SS_LEFT             ? "left"
        : type == SS_CENTER         ? "center"
        : type == SS_RIGHT          ? "right"
        : type == SS_SIMPLE         ? "simple"
        : type == SS_LEFTNOWORDWRAP ? "leftnowordwrap"
        : type == SS_ICON           ? "icon"
        : type == SS_BITMAP         ? "bitmap"
        : type == SS_OWNERDRAW      ? "ownerdraw"
                                    : "type=" + std::to_string(type);
    return probe::Flags(
        {{true, kind.c_str()},
         {(style & SS_NOPREFIX) != 0, "noprefix"},
         {(style & SS_NOTIFY) != 0, "notify"},
         {(style & SS_CENTERIMAGE) != 0, "centerimage"},
         {(style & SS_SUNKEN) != 0, "sunken"},
         {ellipsis == SS_ENDELLIPSIS, "endellipsis"},
         {ellipsis == SS_PATHELLIPSIS, "pathellipsis"},
         {ellipsis == SS_WORDELLIPSIS, "wordellipsis"}});
}

std::string EditFlags(LONG_PTR style) {
    const LONG_PTR align = style & (ES_CENTER | ES_RIGHT);
    const char* kind = align == ES_CENTER ? "center" : align == ES_RIGHT ? "right" : "left";
    return probe::Flags(
        {{true, kind},
         {(style & ES_MULTILINE) != 0, "multiline"},
         {(style & ES_AUTOHSCROLL) != 0, "autohscroll"},
         {(style & ES_AUTOVSCROLL) != 0, "autovscroll"},
         {(style & ES_READONLY) != 0, "readonly"},
         {(style & ES_NUMBER) != 0, "number"},
         {(style & ES_PASSWORD) != 0, "password"},
         {(style & ES_UPPERCASE) != 0, "uppercase"},
         {(style & ES_LOWERCASE) != 0, "lowercase"},
         {(style & ES_NOHIDESEL) != 0, "nohidesel"},
         {(style & ES_WANTRETURN) != 0, "wantreturn"}});
}

std::string ButtonFlags(LONG_PTR style) {
    const LONG_PTR type = style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON ? "push" : type == BS_DEFPUSHBUTTON ? "defpush" : "type=" + std::to_string(type);
}

std::string ControlFlags(HWND control) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(control, GWL_EXSTYLE);
    const std::string flags = probe::Flags(
        {{(style & WS_VISIBLE) != 0, "visible"},
         {(style & WS_VISIBLE) == 0, "hidden"},
         {(style & WS_DISABLED) != 0, "disabled"},
         {(style & WS_TABSTOP) != 0, "tabstop"},
         {(style & WS_BORDER) != 0, "border"},
         {(exStyle & WS_EX_CLIENTEDGE) != 0, "clientedge"}});
    std::string kind;
    if (IsClass(control, L"Static")) kind = StaticFlags(style);
    if (IsClass(control, L"Edit")) kind = EditFlags(style);
    if (IsClass(control, L"Button")) kind = ButtonFlags(style);
    return kind.empty() ? flags : flags + "," + kind;
}

int ListControls(HWND window) {
    // The fonts, read inside the program: HWND -> "HEIGHT\tFACE".
    std::map<std::string, std::string> fonts;
    if (const auto answer = Inside::Ask(window, probe::kFonts))
        for (const auto& fields : Lines(*answer))
            if (fields.size() == 4) fonts[fields[1]] = fields[2] + "\t" + fields[3];
    int z = 0;
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT), ++z) {
        const std::string handle = probe::Handle(control);
        const auto font = fonts.find(handle);
        Write(probe::Line(
            {"control", std::to_string(z), handle, probe::Field(ClassOf(control)),
             std::to_string(GetDlgCtrlID(control)), ControlFlags(control), Hex(GetWindowLongPtrW(control, GWL_STYLE)),
             Hex(GetWindowLongPtrW(control, GWL_EXSTYLE)), probe::Rect(InParent(control)),
             font != fonts.end() ? font->second : "-\t-", probe::Field(TextOf(control))}));
    }
    return 0;
}

// --- menu

int ShowMenu(HWND window) {
    const auto answer = Inside::Ask(window, probe::kMenu);
    if (!answer) return Fail("cannot read the menu of " + probe::Handle(window) + " from inside its program");
    Write(*answer);
    return 0;
}

// --- focus

int ShowFocus(HWND window) {
    const auto answer = Inside::Ask(window, probe::kThreadGui);
    const auto lines = answer ? Lines(*answer) : std::vector<std::vector<std::string>>{};
    if (lines.size() != 1 || lines[0].size() != 8)
        return Fail("cannot read the focus of " + probe::Handle(window) + "'s thread from inside its program");
    const auto& thread = lines[0];  // thread FOCUS ACTIVE CAPTURE MENUOWNER FLAGS CARETWINDOW CARETRECT
    const auto focus = WindowArgument(std::wstring(thread[1].begin(), thread[1].end()).c_str());
    // A top-level window has no control id (GetDlgCtrlID gives its menu's handle).
    const bool isControl = focus && (GetWindowLongPtrW(*focus, GWL_STYLE) & WS_CHILD);
    const std::string id = isControl ? std::to_string(GetDlgCtrlID(*focus)) : "-";
    Write(probe::Line(
        {"focus", thread[1], focus ? probe::Field(ClassOf(*focus)) : "-", id, thread[2], thread[3], thread[5]}));
    if (focus && IsClass(*focus, L"Edit")) {
        // The packed answer, as another process gets it: 16 bits for each end.
        DWORD_PTR selection = 0;
        SendMessageTimeoutW(*focus, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &selection);
        Write(probe::Line({"selection", std::to_string(LOWORD(selection)), std::to_string(HIWORD(selection))}));
    }
    if (thread[6] != "0x0") Write(probe::Line({"caret", thread[6], thread[7]}));
    return 0;
}

// --- message boxes

int ShowMessageBoxes(HWND owner) {
    for (const HWND dialog : TopLevelWindows()) {
        if (GetWindow(dialog, GW_OWNER) != owner || !IsClass(dialog, L"#32770")) continue;
        Write(probe::Line(
            {"messagebox", probe::Handle(dialog), probe::Rect(ScreenRect(dialog)), probe::Field(TextOf(dialog))}));
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
            if (!(style & WS_VISIBLE)) continue;
            if (IsClass(child, L"Static") && (style & SS_TYPEMASK) != SS_ICON) {
                const std::wstring text = TextOf(child);
                if (!text.empty()) Write(probe::Line({"text", probe::Field(text)}));
            } else if (IsClass(child, L"Button")) {
                const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
                Write(probe::Line({"button", std::to_string(GetDlgCtrlID(child)), probe::Rect(ScreenRect(child)),
                                   isDefault ? "default" : "-", probe::Field(TextOf(child))}));
            }
        }
        const auto icon = Inside::Ask(dialog, probe::kIcon);
        Write(icon ? *icon : probe::Line({"icon", "-"}));
    }
    return 0;
}

// --- tooltips

// A hint is a tooltip window of the program's own thread, shown on its own, not a child of the window.
int ShowTooltips(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (const HWND tip : TopLevelWindows()) {
        if (GetWindowThreadProcessId(tip, nullptr) != thread || !IsClass(tip, L"tooltips_class32") ||
            !IsWindowVisible(tip))
            continue;
        Write(probe::Line({"tooltip", probe::Handle(tip), probe::Rect(ScreenRect(tip)), probe::Field(TextOf(tip))}));
    }
    return 0;
}

// --- density and memory

int ShowDpi(HWND window) {
    const DPI_AWARENESS_CONTEXT context = GetWindowDpiAwarenessContext(window);
    const DPI_AWARENESS awareness = GetAwarenessFromDpiAwarenessContext(context);
    const char* name =
        AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ? "permonitorv2"
        : awareness == DPI_AWARENESS_PER_MONITOR_AWARE                                    ? "permonitor"
        : awareness == DPI_AWARENESS_SYSTEM_AWARE                                         ? "system"
        : awareness == DPI_AWARENESS_UNAWARE
            ? "unaware"
            : "-";
    Write(probe::Line({"dpi", probe::Handle(window), std::to_string(GetDpiForWindow(window)), name,
                       std::to_string(GetDpiForSystem())}));
    return 0;
}

int ShowMemory(const wchar_t* pidText) {
    wchar_t* end = nullptr;
    const unsigned long pid = std::wcstoul(pidText, &end, 10);
    if (end == pidText || *end != L'\0') return Fail("not a process id: " + probe::Utf8(pidText));
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return Fail("no process " + std::to_string(pid));
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const bool read = GetProcessMemoryInfo(process, &counters, sizeof counters);
    CloseHandle(process);
    if (!read) return Fail("cannot read the memory of process " + std::to_string(pid));
    Write(probe::Line({"memory", std::to_string(pid), std::to_string(counters.PeakWorkingSetSize),
                       std::to_string(counters.WorkingSetSize), std::to_string(counters.PagefileUsage)}));
    return 0;
}

int ShowModules(const wchar_t* pidText) {
    wchar_t* end = nullptr;
    const unsigned long pid = std::wcstoul(pidText, &end, 10);
    if (end == pidText || *end != L'\0') return Fail("not a process id: " + probe::Utf8(pidText));
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return Fail("no process " + std::to_string(pid));
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    const bool listed =
        EnumProcessModules(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed);
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    std::string out;
    for (const HMODULE module : listed ? modules : std::vector<HMODULE>{}) {
        wchar_t name[MAX_PATH] = L"";
        if (!GetModuleBaseNameW(process, module, name, MAX_PATH)) continue;
        CharLowerW(name);
        out += probe::Line({"module", probe::Field(name)});
    }
    CloseHandle(process);
    if (!listed) return Fail("cannot list the modules of process " + std::to_string(pid));
    Write(out);
    return 0;
}

// --- clipboard

int CopyToClipboard(const wchar_t* path) {
    FILE* file = _wfopen(path, L"rb");
    if (!file) return Fail("cannot read " + probe::Utf8(path));
    std::string text;
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
    std::fclose(file);
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length == 0 && !text.empty()) return Fail("not UTF-8: " + probe::Utf8(path));
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (static_cast<std::size_t>(length) + 1) * sizeof(wchar_t));
    if (!memory) return Fail("no memory for the text");
    auto* wide = static_cast<wchar_t*>(GlobalLock(memory));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide, length);
    wide[length] = L'\0';
    GlobalUnlock(memory);
    // The clipboard takes data only from an owner window: a message-only one of the probe's.
    const HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const bool copied = owner && OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    if (!copied) GlobalFree(memory);
    CloseClipboard();
    if (owner) DestroyWindow(owner);
    return copied ? 0 : Fail("the clipboard did not take the text");
}

int Usage() {
    Write(
        "usage: quarvel_win32_probe windows [TITLE] | controls HWND | menu HWND | focus HWND | messagebox HWND | "
        "tooltips HWND | dpi HWND | memory PID | modules PID | copy FILE | accessible HWND | accessibleat HWND X Y | "
        "events HWND MS\n",
        STD_ERROR_HANDLE);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    SetConsoleOutputCP(CP_UTF8);
    // Rectangles in the screen's pixels, whatever the program under test declares.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc < 2) return Usage();
    const std::wstring command = argv[1];
    if (command == L"windows" && argc <= 3)
        return ListWindows(argc == 3 ? std::optional<std::wstring>(argv[2]) : std::nullopt);
    if (command == L"memory" && argc == 3) return ShowMemory(argv[2]);
    if (command == L"modules" && argc == 3) return ShowModules(argv[2]);
    if (command == L"copy" && argc == 3) return CopyToClipboard(argv[2]);
    if ((command == L"accessibleat" && argc == 5) || (command == L"events" && argc == 4)) {
        const auto window = WindowArgument(argv[2]);
        if (!window) return Fail("no window " + probe::Utf8(argv[2]));
        const int first = _wtoi(argv[3]);
        if (command == L"events") return probe::ShowAccessibleEvents(*window, static_cast<DWORD>(first));
        return probe::ShowAccessibleAt(*window, first, _wtoi(argv[4]));
    }
    if (argc != 3) return Usage();
    const auto window = WindowArgument(argv[2]);
    if (command == L"controls" || command == L"menu" || command == L"focus" || command == L"messagebox" ||
        command == L"tooltips" || command == L"dpi" || command == L"accessible") {
        if (!window) return Fail("no window " + probe::Utf8(argv[2]));
    }
    if (command == L"controls") return ListControls(*window);
    if (command == L"menu") return ShowMenu(*window);
    if (command == L"focus") return ShowFocus(*window);
    if (command == L"messagebox") return ShowMessageBoxes(*window);
    if (command == L"tooltips") return ShowTooltips(*window);
    if (command == L"dpi") return ShowDpi(*window);
    if (command == L"accessible") return probe::ShowAccessibleTree(*window);
    return Usage();
}

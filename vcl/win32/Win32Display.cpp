// The Win32 widget set's display: the process's density awareness and the monitors' densities, the
// screen, the pointer's cursor and assistive technologies.
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <shellscalingapi.h>

#include <string>

#include "Exception.h"
#include "WidgetSet.h"
#include "Win32Form.h"
#include "Win32Oleacc.h"
#include "Win32Text.h"
#include "Win32Windows.h"

namespace {
// The window scales itself to each monitor's density: Windows must not stretch its pixels. The
// manifest asks for the same; where it has, this changes nothing.
void AwareOfEachMonitorsDensity() {
    if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

// Windows can show a window: without a desktop (Wine without an X server) none is made.
bool HasDesktop() {
    const HWND window =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, ModuleInstance(), nullptr);
    if (!window) return false;
    DestroyWindow(window);
    return true;
}

UINT PrimaryMonitorDensity() {
    UINT x = USER_DEFAULT_SCREEN_DPI, y = USER_DEFAULT_SCREEN_DPI;
    GetDpiForMonitor(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), MDT_EFFECTIVE_DPI, &x, &y);
    return y;
}

// The class name as the desktop shows it: with a capital letter, as the program is named there.
std::wstring Capitalised(const std::string& name) {
    std::wstring wide = Widen(name);
    if (!wide.empty()) CharUpperBuffW(wide.data(), 1);
    return wide;
}
}  // namespace

namespace widget_set {

std::optional<DensitySetting> Open(LoopEvents& events) {
    AwareOfEachMonitorsDensity();
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    if (!HasDesktop()) throw Exception("Не удаётся открыть рабочий стол Windows: окна не создаются");
    SetLoopListener(&events);
    return DensitySetting{"DPI", std::to_string(PrimaryMonitorDensity())};
}

void Close() {
    StopServingReaders();
    EndLoop();
    SetLoopListener(nullptr);
}

std::string ProgramName() {
    wchar_t path[MAX_PATH] = L"";
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    if (const auto dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0) name.erase(dot);
    return Narrow(name);
}

// The window class of the forms' windows, with a capital letter, as the program is named there.
void SetWindowClass(const std::string& name) { Win32Form::SetClassName(Capitalised(name)); }

ScreenRect ScreenAt(int x, int y) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcMonitor;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// As on X11: the cursor's picture below its hotspot.
int PointerCursorDepth() {
    constexpr int kUsualCursorDepth = 16;
    CURSORINFO cursor{};
    cursor.cbSize = sizeof cursor;
    ICONINFO info{};
    if (!GetCursorInfo(&cursor) || !cursor.hCursor || !GetIconInfo(cursor.hCursor, &info)) return kUsualCursorDepth;
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    // A cursor without colours keeps its two masks one above the other.
    const int height = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    const int depth = height - static_cast<int>(info.yHotspot);
    return depth > 0 ? depth : kUsualCursorDepth;
}

// Screen readers ask each form for its tree (WM_GETOBJECT) when they come to it, and what serving
// them takes is loaded then (Win32FormAccessible): there is nothing to watch.
void WatchAssistiveTechnologies(AccessibleApplication& /*application*/) {}

}  // namespace widget_set

// Built with the program's own resources, so started with its manifest: prints what the manifest
// made of this process, as tab-separated lines, for a test to compare:
//
//     dpi-awareness    per-monitor-v2 | per-monitor | system | unaware | unknown
//     common-controls  MAJOR.MINOR FILE  the comctl32 the process was given, and where from
//
// Windows gives version 6 of the common controls from its side-by-side store (WinSxS) only to a
// process whose manifest asks for it; any other gets the system folder's version 5. Wine does
// the same, though its copy of version 6 says 5.81 when asked.
#include <windows.h>
// after windows.h, which they need
#include <commctrl.h>
#include <shlwapi.h>

#include "Utf8Output.h"

namespace {

std::wstring DpiAwareness() {
    const DPI_AWARENESS_CONTEXT context = GetThreadDpiAwarenessContext();
    if (AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return L"per-monitor-v2";
    switch (GetAwarenessFromDpiAwarenessContext(context)) {
    case DPI_AWARENESS_PER_MONITOR_AWARE: return L"per-monitor";
    case DPI_AWARENESS_SYSTEM_AWARE: return L"system";
    case DPI_AWARENESS_UNAWARE: return L"unaware";
    default: return L"unknown";
    }
}

std::wstring CommonControls() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HMODULE module = GetModuleHandleW(L"comctl32.dll");
    wchar_t file[MAX_PATH] = L"";
    if (module) GetModuleFileNameW(module, file, MAX_PATH);
    auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(module ? GetProcAddress(module, "DllGetVersion") : nullptr));
    DLLVERSIONINFO version{};
    version.cbSize = sizeof version;
    if (getVersion == nullptr || FAILED(getVersion(&version))) return std::wstring(L"unknown\t") + file;
    return std::to_wstring(version.dwMajorVersion) + L"." + std::to_wstring(version.dwMinorVersion) + L"\t" + file;
}

}  // namespace

int wmain() {
    PrintFields(L"dpi-awareness", DpiAwareness());
    PrintFields(L"common-controls", CommonControls());
    return 0;
}

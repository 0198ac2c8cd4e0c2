#pragma once

// What the probe asks from inside the program it reads. A process's menus, fonts and icons are
// its own: another process gets nothing from GetMenuItemCount, GetMenuItemInfo or GetMenuItemRect
// on them under Wine, nor from GetObject on their fonts (on Windows either). So the probe puts its
// hook library on the window's thread (WH_CALLWNDPROC) and sends the window a request; the hook,
// called on that thread before the window's own procedure, reads what was asked and sends it back
// in the probe's lines with WM_COPYDATA to the window named in the request's wParam.

#include <windows.h>

namespace probe {

inline constexpr const wchar_t* kRequestMessage = L"QuarvelProbeRequest";
inline constexpr const wchar_t* kHookLibrary = L"quarvel_win32_probe_hook.dll";
inline constexpr const char* kHookProcedure = "ProbeCallWndProc";

// The request's lParam: what to read about the window it is sent to.
enum Request : LPARAM {
    kMenu = 1,      // the window's menu bar and its lists: "menubar" and "item" lines
    kFonts = 2,     // each child's font: "font" lines
    kIcon = 3,      // which system icon a dialog shows: one "icon" line
    kThreadGui = 4  // focus, active window, capture, caret and menu mode of the window's thread
};

}  // namespace probe

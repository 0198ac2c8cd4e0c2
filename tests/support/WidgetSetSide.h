#pragma once

// What the tests of the toolkit's classes on the platform's widget set need of it beyond the seam,
// each as that platform itself tells it: waiting until a form is on the screen (its loop turned by
// FltkPump.h or Win32Pump.h), and where the form's window lies. Included after GoogleTest: Xlib's
// macros (None, Bool) would break its headers.

#include "Accessible.h"
#include "TForm.h"

#ifdef _WIN32
#include <windows.h>

#include "Win32Form.h"
#include "Win32Pump.h"

namespace widget_set_side {

inline HWND WindowOf(const TForm& form) { return Win32Form::Of(form.Peer()).Handle(); }

inline bool WaitUntilShowing(const TForm& form) {
    return win32_pump::RunUntil([&form] { return IsWindowVisible(WindowOf(form)) != FALSE; });
}

// The client area on the screen, as Windows tells it; the menu bar lies above it, in the frame.
inline AccessibleRect ClientAreaOf(const TForm& form) {
    RECT r{};
    GetClientRect(WindowOf(form), &r);
    MapWindowPoints(WindowOf(form), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}
inline int MenuBarRoomOf(const TForm&) { return 0; }
inline bool MenuBarLiesAtTheTop(const AccessibleRect& bar, const AccessibleRect& client) {
    return bar.y < client.y && bar.y + bar.h >= client.y;
}

}  // namespace widget_set_side

#else
#include <FL/Fl_Window.H>

#include "FltkPump.h"
#include "FltkSide.h"

namespace widget_set_side {

inline bool WaitUntilShowing(const TForm& form) {
    return fltk_pump::RunUntil([&form] { return WindowOf(form)->visible() != 0; });
}

// FLTK's window is the client area, the menu bar at its top.
inline AccessibleRect ClientAreaOf(const TForm& form) {
    const Fl_Window& window = *WindowOf(form);
    return {window.x(), window.y(), window.w(), window.h()};
}
inline int MenuBarRoomOf(const TForm& form) { return ClientOriginOf(form); }
inline bool MenuBarLiesAtTheTop(const AccessibleRect& bar, const AccessibleRect& client) { return bar.y == client.y; }

}  // namespace widget_set_side

#endif

#pragma once

// What the tests of the toolkit's classes need of the widget set they run on beyond the seam, each
// as that platform itself tells it: letting its loop run what was posted, waiting until a form is
// on the screen, where the form's window lies, and a modal window of the test's own. Included after
// GoogleTest: Xlib's macros (None, Bool) would break its headers.

#include "Accessible.h"
#include "TForm.h"

#ifdef _WIN32
#include <windows.h>

#include "WidgetSet.h"
#include "Win32Form.h"

namespace widget_set_side {

inline HWND WindowOf(const TForm& form) { return Win32Form::Of(form.Peer()).Handle(); }

// Runs the loop until what was posted before has run: a job posted now runs after it.
inline void Pump() {
    bool ran = false;
    widget_set::Post([&ran] { ran = true; });
    while (!ran && widget_set::HandleEvents()) {}
}

inline bool WaitUntilShowing(const TForm& form) {
    for (int i = 0; i < 100 && !IsWindowVisible(WindowOf(form)); ++i) Sleep(20);
    Pump();
    return IsWindowVisible(WindowOf(form));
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

// A modal window as Windows has one: a window of the form's that disables the form while it shows.
class ModalBox {
public:
    explicit ModalBox(const TForm& form)
        : owner_(WindowOf(form)),
          window_(CreateWindowExW(WS_EX_DLGMODALFRAME, L"STATIC", L"", WS_POPUP | WS_CAPTION, 0, 0, 100, 50, owner_,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~ModalBox() {
        Hide();
        DestroyWindow(window_);
    }
    ModalBox(const ModalBox&) = delete;
    ModalBox& operator=(const ModalBox&) = delete;

    void Show() {
        EnableWindow(owner_, FALSE);
        ShowWindow(window_, SW_SHOW);
    }
    void Hide() {
        EnableWindow(owner_, TRUE);
        ShowWindow(window_, SW_HIDE);
    }

private:
    HWND owner_, window_;
};

}  // namespace widget_set_side

#else
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "FltkSide.h"

namespace widget_set_side {

// Runs the loop until what was posted has run.
inline void Pump() {
    for (int i = 0; i < 5; ++i) Fl::wait(0.01);
}

inline bool WaitUntilShowing(const TForm& form) {
    for (int i = 0; i < 100 && !WindowOf(form)->visible(); ++i) Fl::wait(0.02);
    return WindowOf(form)->visible();
}

// FLTK's window is the client area, the menu bar at its top.
inline AccessibleRect ClientAreaOf(const TForm& form) {
    const Fl_Window& window = *WindowOf(form);
    return {window.x(), window.y(), window.w(), window.h()};
}
inline int MenuBarRoomOf(const TForm& form) { return ClientOriginOf(form); }
inline bool MenuBarLiesAtTheTop(const AccessibleRect& bar, const AccessibleRect& client) { return bar.y == client.y; }

// A modal window of FLTK's.
class ModalBox {
public:
    explicit ModalBox(const TForm&) : box_(100, 50) {
        box_.end();
        box_.set_modal();
    }
    void Show() {
        box_.show();
        for (int i = 0; i < 100 && !box_.visible(); ++i) Fl::wait(0.02);
    }
    void Hide() { box_.hide(); }

private:
    Fl_Window box_;
};

}  // namespace widget_set_side

#endif

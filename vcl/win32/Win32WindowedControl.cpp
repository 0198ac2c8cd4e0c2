/*
 * Gives a Windows control window to a toolkit control and finds the control again from its window
 * through one table. The window is made late: in the message window where Handle is asked before a
 * form has realised its controls, or in the form by Realise. Bounds set while the window is hidden
 * wait until it shows. AnswerControlMessage hands WM_CTLCOLOR and WM_COMMAND to the control their
 * lParam names.
 */
#include "Win32WindowedControl.h"

#include "Win32Form.h"
#include "Win32Windows.h"

namespace {
// The application destroys its controls before the program ends: the table is empty by then.
WindowTable<Win32WindowedControl>& Controls() {
    static WindowTable<Win32WindowedControl> controls;
    return controls;
}
}  // namespace

Win32WindowedControl::Win32WindowedControl(const wchar_t* className, DWORD style, DWORD exStyle)
    : className_(className), style_(style), exStyle_(exStyle) {}

Win32WindowedControl::~Win32WindowedControl() {
    // No window made, nothing to remove.
    if (!window_) return;
    Controls().Remove(window_);
    DestroyWindow(window_);
}

// Null finds nothing without a lookup.
Win32WindowedControl* Win32WindowedControl::Of(HWND window) { return window ? Controls().Find(window) : nullptr; }

HWND Win32WindowedControl::Handle() const {
    // Handle is const, yet it makes the window the first time it is asked.
    if (!window_) const_cast<Win32WindowedControl*>(this)->Create(MessageWindow());
    return window_;
}

// The form's window, once the form has made its controls' windows; else the message window.
HWND Win32WindowedControl::Parent() const {
    return Form() && Form()->ControlsRealised() ? Form()->Handle() : MessageWindow();
}

void Win32WindowedControl::Create(HWND parent) {
    const RECT& r = Bounds();
    // Visible only where the control is.
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | style_ | (Visible() ? WS_VISIBLE : 0);
    window_ = CreateWindowExW(exStyle_, className_, L"", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                              parent, nullptr, ModuleInstance(), nullptr);
    // Made at its current bounds, so nothing waits.
    boundsWaiting_ = false;
    // In the table before Created, so messages the control sends from there find it.
    Controls().Add(window_, this);
    Created();
}

void Win32WindowedControl::JoinForm(Win32Form* form) {
    Win32Control::JoinForm(form);
    if (!window_) return;
    if (const HWND parent = Parent(); GetParent(window_) != parent) SetParent(window_, parent);
    // A hidden window keeps its waiting bounds until it shows.
    if (IsWindowVisible(window_)) ApplyBounds();
}

bool Win32WindowedControl::Realise() {
    const HWND parent = Parent();
    if (!window_) {
        Create(parent);
        // True only when the window is made now; one already made is only moved.
        return true;
    }
    if (GetParent(window_) != parent) SetParent(window_, parent);
    return false;
}

void Win32WindowedControl::Placed(const RECT& /*before*/) {
    // Without a window nothing waits, since Create takes the bounds as they are then.
    boundsWaiting_ = window_ != nullptr;
    if (window_ && IsWindowVisible(window_)) ApplyBounds();
}

void Win32WindowedControl::ApplyBounds() {
    // Windows is told once for each change.
    if (!boundsWaiting_) return;
    boundsWaiting_ = false;
    const RECT& r = Bounds();
    SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowedControl::VisibilityChanged() {
    if (!window_) return;
    // The window takes its bounds before it shows, so it appears in its place; SW_SHOWNA does not
    // activate it.
    if (Visible()) ApplyBounds();
    ShowWindow(window_, Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32WindowedControl::Redraw() const {
    if (window_ && IsWindowVisible(window_)) InvalidateRect(window_, nullptr, TRUE);
}

bool AnswerControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Both messages name the control's window in lParam; a menu's WM_COMMAND has none and is left
    // to the caller.
    Win32WindowedControl* control = Win32WindowedControl::Of(reinterpret_cast<HWND>(lParam));
    if (!control) return false;
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
        const HBRUSH brush = control->PaintColors(reinterpret_cast<HDC>(wParam));
        result = reinterpret_cast<LRESULT>(brush);
        // A null brush returns false, so the caller's default handling colours it.
        return brush != nullptr;
    }
    case WM_COMMAND:
        result = Guarded([control, wParam] {
            control->Notified(HIWORD(wParam));
            return 0;
        });
        return true;
    default: return false;
    }
}

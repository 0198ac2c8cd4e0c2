#include "Win32Control.h"

#include <algorithm>

#include "Win32Accessibility.h"
#include "Win32Windows.h"

namespace {
// The property that ties a window to its control.
constexpr const wchar_t* kControlProperty = L"Quarvel.Control";
}  // namespace

Win32Control::Win32Control(const wchar_t* className, DWORD style, DWORD exStyle)
    : window_(CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                              MessageWindow(), nullptr, ModuleInstance(), nullptr)) {
    SetPropW(window_, kControlProperty, this);
}

Win32Control::~Win32Control() {
    ForgetDescription(window_);
    RemovePropW(window_, kControlProperty);
    DestroyWindow(window_);
}

Win32Control& Win32Control::Of(ControlPeer& peer) { return dynamic_cast<Win32Control&>(peer); }

Win32Control* Win32Control::Of(HWND window) {
    return window ? static_cast<Win32Control*>(GetPropW(window, kControlProperty)) : nullptr;
}

void Win32Control::MoveInto(HWND parent) {
    SetParent(window_, parent ? parent : MessageWindow());
    if (IsWindowVisible(window_)) ApplyBounds();
}

void Win32Control::Place(int left, int top, int width, int height) {
    bounds_ = {left, top, left + std::max(width, 0), top + std::max(height, 0)};
    boundsWaiting_ = true;
    if (IsWindowVisible(window_)) ApplyBounds();
}

void Win32Control::ApplyBounds() {
    if (!boundsWaiting_) return;
    boundsWaiting_ = false;
    SetWindowPos(window_, nullptr, bounds_.left, bounds_.top, bounds_.right - bounds_.left,
                 bounds_.bottom - bounds_.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Placed();
}

void Win32Control::Show(bool visible) {
    if (visible) ApplyBounds();
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

// Where the control is, or will be once Windows is told.
AccessibleRect Win32Control::Extents() const {
    RECT r = bounds_;
    MapWindowPoints(GetParent(window_), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Control::Describe(const Accessible& control) { DescribeForScreenReaders(window_, control); }

void Win32Control::Redraw() const { InvalidateRect(window_, nullptr, TRUE); }

bool AnswerControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    Win32Control* control = Win32Control::Of(reinterpret_cast<HWND>(lParam));
    if (!control) return false;
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
        const HBRUSH brush = control->PaintColors(reinterpret_cast<HDC>(wParam));
        result = reinterpret_cast<LRESULT>(brush);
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

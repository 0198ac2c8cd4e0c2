#include "Win32Control.h"

#include <algorithm>

#include "Win32Accessibility.h"
#include "Win32Windows.h"

namespace {
// The application destroys its controls before the program ends: the table is empty by then.
WindowTable<Win32Control>& Controls() {
    static WindowTable<Win32Control> controls;
    return controls;
}
}  // namespace

Win32Control::Win32Control(const wchar_t* className, DWORD style, DWORD exStyle)
    : className_(className), style_(style), exStyle_(exStyle) {}

Win32Control::~Win32Control() {
    if (!window_) return;
    ForgetDescription(window_);
    Controls().Remove(window_);
    DestroyWindow(window_);
}

HWND Win32Control::Handle() const {
    if (!window_) const_cast<Win32Control*>(this)->Create(MessageWindow());
    return window_;
}

void Win32Control::Create(HWND parent) {
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | style_ | (visible_ ? WS_VISIBLE : 0);
    window_ = CreateWindowExW(exStyle_, className_, L"", style, bounds_.left, bounds_.top, bounds_.right - bounds_.left,
                              bounds_.bottom - bounds_.top, parent, nullptr, ModuleInstance(), nullptr);
    boundsWaiting_ = false;
    Controls().Add(window_, this);
    if (described_) DescribeForScreenReaders(window_, *described_);
    Placed();
    Created();
}

Win32Control& Win32Control::Of(ControlPeer& peer) { return dynamic_cast<Win32Control&>(peer); }

Win32Control* Win32Control::Of(HWND window) { return window ? Controls().Find(window) : nullptr; }

bool Win32Control::MoveInto(HWND parent) {
    if (!window_) {
        if (parent) Create(parent);
        return parent != nullptr;
    }
    SetParent(window_, parent ? parent : MessageWindow());
    if (IsWindowVisible(window_)) ApplyBounds();
    return false;
}

void Win32Control::Place(int left, int top, int width, int height) {
    bounds_ = {left, top, left + std::max(width, 0), top + std::max(height, 0)};
    boundsWaiting_ = window_ != nullptr;
    if (window_ && IsWindowVisible(window_)) ApplyBounds();
}

void Win32Control::ApplyBounds() {
    if (!boundsWaiting_) return;
    boundsWaiting_ = false;
    SetWindowPos(window_, nullptr, bounds_.left, bounds_.top, bounds_.right - bounds_.left,
                 bounds_.bottom - bounds_.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Placed();
}

void Win32Control::Show(bool visible) {
    visible_ = visible;
    if (!window_) return;
    if (visible) ApplyBounds();
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

// Where the control is, or will be once Windows is told.
AccessibleRect Win32Control::Extents() const {
    RECT r = bounds_;
    if (window_) MapWindowPoints(GetParent(window_), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Control::Describe(const Accessible& control) {
    described_ = &control;
    if (window_) DescribeForScreenReaders(window_, control);
}

void Win32Control::Redraw() const {
    if (window_ && IsWindowVisible(window_)) InvalidateRect(window_, nullptr, TRUE);
}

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

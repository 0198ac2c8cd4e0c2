#include "Win32Label.h"

#include "Win32Text.h"

Win32Label::Win32Label() : Win32Peer(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0) {
    ground_.Set(clBtnFace);
    Win32Label::SetFont(TFont{});
}

void Win32Label::SetCaption(const std::string& caption) {
    caption_ = Widen(caption);
    if (!Window()) return;
    SetWindowTextW(Window(), caption_.c_str());
    if (transparent_) RedrawBeneath();
}

void Win32Label::SetColor(TColor color) {
    ground_.Set(color);
    Redraw();
}

void Win32Label::SetFont(const TFont& font) {
    textColor_ = ColorRefOf(font.Color);
    FontHandle handle = FontOf(font);
    if (handle == font_) return Redraw();  // the same font: its colour alone may have changed
    font_ = std::move(handle);
    if (Window()) SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

// Drawn after its siblings, its ground left unpainted, the label shows what they drew beneath it.
void Win32Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    if (!Window()) return;
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_EXSTYLE);
    SetWindowLongPtrW(Window(), GWL_EXSTYLE, transparent ? style | WS_EX_TRANSPARENT : style & ~WS_EX_TRANSPARENT);
    RedrawBeneath();
}

void Win32Label::Created() {
    if (!caption_.empty()) SetWindowTextW(Window(), caption_.c_str());
    SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    if (transparent_)
        SetWindowLongPtrW(Window(), GWL_EXSTYLE, GetWindowLongPtrW(Window(), GWL_EXSTYLE) | WS_EX_TRANSPARENT);
}

LabelPeer::Size Win32Label::TextSize(const std::string& text, const TFont& font) const {
    const std::wstring wide = Widen(text);
    const FontHandle measured = FontOf(font);
    const SIZE size = TextExtent(measured.get(), wide.c_str(), static_cast<int>(wide.size()));
    return {size.cx, size.cy};
}

HBRUSH Win32Label::PaintColors(HDC dc) {
    SetTextColor(dc, textColor_);
    if (transparent_) {
        SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ground_.Color());
    return ground_.Handle();
}

void Win32Label::RedrawBeneath() const {
    const HWND parent = GetParent(Window());
    RECT r{};
    GetWindowRect(Window(), &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

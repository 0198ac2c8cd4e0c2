#include "Win32Frame.h"

#include <algorithm>

#include "Win32Colors.h"
#include "Win32Windows.h"

Win32Frame::Win32Frame() : Win32Peer(OwnWindowClass(L"QuarvelFrame", Procedure), 0, 0) {}

void Win32Frame::SetLowered(bool lowered) {
    lowered_ = lowered;
    Redraw();
}

void Win32Frame::SetLineWidth(int pixels) {
    lineWidth_ = pixels;
    Shape();
    Redraw();
}

LRESULT CALLBACK Win32Frame::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* frame = dynamic_cast<Win32Frame*>(Win32Control::Of(window));
    switch (message) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;  // the bands are all there is, and the paint draws them
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (frame) frame->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The window is its bands: its rectangle less the inside.
void Win32Frame::Shape() const {
    if (!Window()) return;
    RECT r{};
    GetClientRect(Window(), &r);
    const int line = std::max(lineWidth_, 1);
    const HRGN bands = CreateRectRgn(0, 0, r.right, r.bottom);
    if (r.right > 2 * line && r.bottom > 2 * line) {
        const HRGN inside = CreateRectRgn(line, line, r.right - line, r.bottom - line);
        CombineRgn(bands, bands, inside, RGN_DIFF);
        DeleteObject(inside);
    }
    SetWindowRgn(Window(), bands, TRUE);  // the window owns the region from here on
}

// Lowered: the light falls from the top left onto a dent, so the top-left edges are in shadow. The
// bottom and right edges are drawn last and take the corners they share with the others.
void Win32Frame::Paint(HDC dc) const {
    RECT r{};
    GetClientRect(Handle(), &r);
    const int line = std::min({std::max(lineWidth_, 1), static_cast<int>(r.right), static_cast<int>(r.bottom)});
    const auto fill = [dc](int left, int top, int right, int bottom, TColor color) {
        SetDCBrushColor(dc, ColorRefOf(color));
        const RECT band{left, top, right, bottom};
        FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    };
    const TColor topLeft = lowered_ ? clBtnShadow : clBtnHighlight,
                 bottomRight = lowered_ ? clBtnHighlight : clBtnShadow;
    fill(0, 0, r.right, line, topLeft);
    fill(0, 0, line, r.bottom, topLeft);
    fill(0, r.bottom - line, r.right, r.bottom, bottomRight);
    fill(r.right - line, 0, r.right, r.bottom, bottomRight);
}

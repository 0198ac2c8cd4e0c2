#include "Win32Frame.h"

#include <algorithm>

#include "Win32Colors.h"

void Win32Frame::SetLowered(bool lowered) {
    lowered_ = lowered;
    Redraw();
}

void Win32Frame::SetLineWidth(int pixels) {
    lineWidth_ = pixels;
    Redraw();
}

// Lowered: the light falls from the top left onto a dent, so the top-left edges are in shadow. The
// bottom and right edges are drawn last and take the corners they share with the others.
void Win32Frame::Paint(HDC dc) const {
    const RECT& r = Bounds();
    const int line =
        std::min({std::max(lineWidth_, 1), static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)});
    const auto fill = [dc](int left, int top, int right, int bottom, TColor color) {
        SetDCBrushColor(dc, ColorRefOf(color));
        const RECT band{left, top, right, bottom};
        FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    };
    const TColor topLeft = lowered_ ? clBtnShadow : clBtnHighlight,
                 bottomRight = lowered_ ? clBtnHighlight : clBtnShadow;
    fill(r.left, r.top, r.right, r.top + line, topLeft);
    fill(r.left, r.top, r.left + line, r.bottom, topLeft);
    fill(r.left, r.bottom - line, r.right, r.bottom, bottomRight);
    fill(r.right - line, r.top, r.right, r.bottom, bottomRight);
}

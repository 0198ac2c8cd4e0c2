/*
 * Paints a picture by converting it to an opaque DIB blended over the form's colour and copying
 * its top-left part into the bounds. SetPicture drops the converted pixels; Paint converts again
 * on the first draw, and for pictures of even Depth() when the form's colour has changed since.
 */
#include "Win32Image.h"

#include <algorithm>

#include "Win32Colors.h"
#include "Win32Form.h"

void Win32Image::SetPicture(const TPicture* picture) {
    // An empty picture is kept as none, and Paint then draws nothing.
    picture_ = picture && !picture->Empty() ? picture : nullptr;
    dib_ = {};
    blendedOver_ = CLR_INVALID;
    Redraw();
}

void Win32Image::Paint(HDC dc) const {
    if (!picture_) return;
    const TColor groundColor = Form() ? Form()->Color() : clBtnFace;
    const COLORREF ground = ColorRefOf(groundColor);
    // Pictures of odd depth keep their first conversion whatever the ground.
    if (dib_.pixels.empty() || (picture_->Depth() % 2 == 0 && ground != blendedOver_)) {
        dib_ = OpaqueDib(*picture_, ColorToRGB(groundColor));
        blendedOver_ = ground;
    }
    const RECT& r = Bounds();
    // The rows from the top: as many as fit in the bounds, and of each as much as fits.
    const int width = std::min(picture_->Width(), static_cast<int>(r.right - r.left));
    const int height = std::min(picture_->Height(), static_cast<int>(r.bottom - r.top));
    if (width <= 0 || height <= 0) return;
    // Source and destination are the same size, so the pixels are copied one to one, no scaling.
    StretchDIBits(
        dc, r.left, r.top, width, height, 0, 0, width, height, dib_.pixels.data(), &dib_.info, DIB_RGB_COLORS, SRCCOPY);
}

#include "Win32Image.h"

#include <algorithm>

#include "Win32Colors.h"
#include "Win32Form.h"
#include "Win32Windows.h"

Win32Image::Win32Image() : Win32Peer(OwnWindowClass(L"QuarvelPicture", Procedure), 0, 0) {}

void Win32Image::SetPicture(const TPicture* picture) {
    picture_ = picture && !picture->Empty() ? picture : nullptr;
    dib_ = {};
    blendedOver_ = CLR_INVALID;
    Shape();
    Redraw();
}

LRESULT CALLBACK Win32Image::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* image = dynamic_cast<Win32Image*>(Win32Control::Of(window));
    switch (message) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;  // the picture covers the whole window
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (image) image->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The window is where the picture is: its size, cut off at the control's edges.
void Win32Image::Shape() const {
    if (!Window()) return;
    RECT r{};
    GetClientRect(Window(), &r);
    const int width = picture_ ? std::min(picture_->Width(), static_cast<int>(r.right)) : 0;
    const int height = picture_ ? std::min(picture_->Height(), static_cast<int>(r.bottom)) : 0;
    SetWindowRgn(Window(), CreateRectRgn(0, 0, width, height), TRUE);
}

void Win32Image::Paint(HDC dc) {
    if (!picture_) return;
    // Converted when first drawn, and again when the ground beneath a transparent picture changed.
    const Win32Form* form = Win32Form::Of(GetParent(Handle()));
    const TColor groundColor = form ? form->Color() : clBtnFace;
    const COLORREF ground = ColorRefOf(groundColor);
    if (dib_.pixels.empty() || (picture_->Depth() % 2 == 0 && ground != blendedOver_)) {
        dib_ = OpaqueDib(*picture_, ColorToRGB(groundColor));
        blendedOver_ = ground;
    }
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture_->Width()), static_cast<DWORD>(picture_->Height()), 0, 0, 0,
                      static_cast<UINT>(picture_->Height()), dib_.pixels.data(), &dib_.info, DIB_RGB_COLORS);
}

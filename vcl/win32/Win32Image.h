#pragma once

#include "ImagePeer.h"
#include "Win32Control.h"
#include "Win32Pixels.h"

// A picture as a window of its own that draws the picture's pixels at their natural size from its
// top-left corner; a picture with transparency is blended over its form's colour. The window is
// shaped to the picture, so that beyond it what lies beneath shows. It takes no clicks.
class Win32Image : public Win32Peer<ImagePeer> {
public:
    Win32Image();

    void SetPicture(const TPicture* picture) override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Placed() override { Shape(); }
    void Shape() const;
    void Paint(HDC dc);

    const TPicture* picture_ = nullptr;
    DibPixels dib_;
    COLORREF blendedOver_ = CLR_INVALID;  // the ground dib_ was blended over
};

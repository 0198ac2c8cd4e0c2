#pragma once

#include "ImagePeer.h"
#include "Win32Control.h"
#include "Win32Pixels.h"

// A picture as a graphic control that its form paints: the picture's pixels at their natural size
// from its top-left corner, cut off at its bounds; beyond the picture what lies beneath shows. A
// picture with transparency is blended over its form's colour.
class Win32Image : public Win32Peer<ImagePeer> {
public:
    void SetPicture(const TPicture* picture) override;

    void Paint(HDC dc) const override;

private:
    const TPicture* picture_ = nullptr;
    // Converted when first drawn, and again when the ground beneath a transparent picture changed.
    mutable DibPixels dib_;
    mutable COLORREF blendedOver_ = CLR_INVALID;  // the ground dib_ was blended over
};

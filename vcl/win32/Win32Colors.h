#pragma once

#include <windows.h>

#include "Colors.h"

// The colour as GDI takes it; system colours keep the classic scheme, as on every platform.
inline COLORREF ColorRefOf(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    return RGB(rgb.r, rgb.g, rgb.b);
}

// A solid brush of a control's colour, made again when the colour changes.
class SolidBrush {
public:
    SolidBrush() = default;
    ~SolidBrush() { Release(); }
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;

    void Set(TColor color) {
        Release();
        color_ = ColorRefOf(color);
        brush_ = CreateSolidBrush(color_);
    }
    HBRUSH Handle() const { return brush_; }
    COLORREF Color() const { return color_; }

private:
    void Release() {
        if (brush_) DeleteObject(brush_);
        brush_ = nullptr;
    }

    HBRUSH brush_ = nullptr;
    COLORREF color_ = 0;
};

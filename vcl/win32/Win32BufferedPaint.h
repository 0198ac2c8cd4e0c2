#pragma once

#include <windows.h>

// A window's paint drawn first into memory and put on the screen in one copy, so that nothing is
// seen half drawn (the ground before the controls on it): for the span of a WM_PAINT, a memory DC of
// the area to paint, in the window's client coordinates.
class BufferedPaint {
public:
    explicit BufferedPaint(HWND window);
    ~BufferedPaint();
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;

    // Where to draw (the screen itself where no memory could be had); null where nothing needs painting.
    HDC Dc() const { return target_; }
    // The area to paint, in client coordinates.
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC screen_ = nullptr;
    HDC memory_ = nullptr;
    HDC target_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ before_ = nullptr;
};

/*
 * Begins the window's paint in the constructor and, where a memory DC and bitmap of the paint area
 * can be made, points Dc at that memory. The destructor then copies the memory to the screen in
 * one BitBlt and ends the paint.
 */
#include "Win32BufferedPaint.h"

BufferedPaint::BufferedPaint(HWND window) : window_(window), screen_(BeginPaint(window, &paint_)) {
    const RECT& area = paint_.rcPaint;
    // With no DC or an empty area, target_ stays null and nothing is drawn.
    if (!screen_ || IsRectEmpty(&area)) return;
    memory_ = CreateCompatibleDC(screen_);
    bitmap_ = CreateCompatibleBitmap(screen_, area.right - area.left, area.bottom - area.top);
    // If either object is missing, both are freed and drawing goes straight to the screen.
    if (!memory_ || !bitmap_) {
        // Without the memory, straight on the screen.
        if (memory_) DeleteDC(memory_);
        memory_ = nullptr;
        if (bitmap_) DeleteObject(bitmap_);
        bitmap_ = nullptr;
        target_ = screen_;
        return;
    }
    before_ = SelectObject(memory_, bitmap_);
    // For example, with area (100,40)-(300,90) the bitmap is 200×50, and client point (100,40)
    // lands on its pixel (0,0).
    SetWindowOrgEx(memory_, area.left, area.top, nullptr);
    target_ = memory_;
}

BufferedPaint::~BufferedPaint() {
    // Only buffered paints copy; a paint drawn straight to the screen just ends.
    if (bitmap_) {
        const RECT& area = paint_.rcPaint;
        BitBlt(screen_, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_, area.left,
               area.top, SRCCOPY);
        SelectObject(memory_, before_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
    }
    EndPaint(window_, &paint_);
}

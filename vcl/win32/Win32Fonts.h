#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "Font.h"

// A font as GDI draws it, in the face the system has for it (Win32FaceChoice.h). The peers that
// show one font share one, which goes with the last of them.
struct Win32Font {
    Win32Font(HFONT font, double scale) : handle(font), widthScale(scale) {}
    ~Win32Font() { DeleteObject(handle); }
    Win32Font(const Win32Font&) = delete;
    Win32Font& operator=(const Win32Font&) = delete;

    HFONT handle;
    double widthScale;  // the advances' scale where the face stands in for another
};
using FontHandle = std::shared_ptr<const Win32Font>;
FontHandle FontOf(const TFont& font);

// The size `text` (UTF-16) takes in `font`: its width as DrawLine draws it, the height of the
// font's cell (the room above the letters, where accents go, included).
SIZE TextExtent(const Win32Font& font, std::wstring_view text);
// Draws `text` on one line from `x`, `y` (the cell's top) in `font`, cut off at `clip`, with the
// colours and background mode `dc` has.
void DrawLine(HDC dc, const Win32Font& font, int x, int y, const RECT& clip, std::wstring_view text);

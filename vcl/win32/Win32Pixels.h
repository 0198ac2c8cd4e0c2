#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "Colors.h"
#include "TPicture.h"

// A picture's pixels as 32-bit DIB rows from the top (BGRA in memory), as GDI draws them.
struct DibPixels {
    BITMAPINFO info{};
    std::vector<std::uint32_t> pixels;
};

// Opaque: a transparent pixel blended over `ground`.
DibPixels OpaqueDib(const TPicture& picture, TRGB ground);
// With premultiplied alpha, as menus and icons blend it.
DibPixels PremultipliedDib(const TPicture& picture);

// A 32-bit DIB section of the picture, premultiplied, from the bottom row up (as menus take their
// items' bitmaps). The caller deletes it.
HBITMAP GlyphBitmap(const TPicture& picture);
// An icon, or a cursor whose hotspot is its top-left corner, of the picture at its size. The caller
// destroys it.
HICON IconOf(const TPicture& picture, bool cursor);

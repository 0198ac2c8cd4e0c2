/*
 * Turns a picture's pixels, of one to four bytes each, into 32-bit BGRA words for GDI. DibOf walks
 * the picture row by row from the top with a conversion per pixel, which OpaqueDib and
 * PremultipliedDib supply. GlyphBitmap and IconOf copy the premultiplied words into DIB sections.
 */
#include "Win32Pixels.h"

#include <cstring>

namespace {
struct Rgba {
    unsigned r, g, b, a;
};

// One pixel of the picture: grey, grey and alpha, RGB or RGBA.
Rgba PixelAt(const TPicture& picture, int x, int y) {
    // Depth is bytes per pixel; pixel (2, 1) of a picture 10 wide at depth 4 starts at byte (1 *
    // 10 + 2) * 4 = 48.
    const int depth = picture.Depth();
    const unsigned char* p =
        picture.Pixels() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) + static_cast<std::size_t>(x)) *
            static_cast<std::size_t>(depth);
    // Depths 1 and 2 are grey; a pixel without an alpha byte is opaque (255).
    if (depth <= 2) return {p[0], p[0], p[0], depth == 2 ? p[1] : 255u};
    return {p[0], p[1], p[2], depth == 4 ? p[3] : 255u};
}

// Blue in the lowest byte, so memory holds B, G, R, A.
std::uint32_t Bgra(unsigned r, unsigned g, unsigned b, unsigned a) { return b | (g << 8) | (r << 16) | (a << 24); }

// `over` blended over `under` by alpha out of 255, rounded.
unsigned Blend(unsigned over, unsigned under, unsigned alpha) {
    // The +127 rounds: 200 over 0 at alpha 128 gives (25600 + 127) / 255 = 100.
    return (over * alpha + under * (255 - alpha) + 127) / 255;
}

template <class Convert>
DibPixels DibOf(const TPicture& picture, Convert convert) {
    DibPixels dib;
    BITMAPINFOHEADER& header = dib.info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = picture.Width();
    // A negative height makes the rows run from the top.
    header.biHeight = -picture.Height();  // from the top
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // An empty picture keeps its header and has no pixels.
    if (picture.Empty()) return dib;
    dib.pixels.reserve(static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) dib.pixels.push_back(convert(PixelAt(picture, x, y)));
    return dib;
}
}  // namespace

DibPixels OpaqueDib(const TPicture& picture, TRGB ground) {
    return DibOf(picture, [ground](Rgba p) {
        return Bgra(Blend(p.r, ground.r, p.a), Blend(p.g, ground.g, p.a), Blend(p.b, ground.b, p.a), 255);
    });
}

DibPixels PremultipliedDib(const TPicture& picture) {
    // Each channel is scaled by its alpha: a fully transparent pixel becomes 0 in all four bytes.
    return DibOf(picture, [](Rgba p) { return Bgra(Blend(p.r, 0, p.a), Blend(p.g, 0, p.a), Blend(p.b, 0, p.a), p.a); });
}

HBITMAP GlyphBitmap(const TPicture& picture) {
    if (picture.Empty()) return nullptr;
    DibPixels dib = PremultipliedDib(picture);
    // A positive height runs from the bottom, so picture row y goes to row height - 1 - y.
    dib.info.bmiHeader.biHeight = picture.Height();  // from the bottom
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &dib.info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    const auto width = static_cast<std::size_t>(picture.Width());
    auto* rows = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(rows + static_cast<std::size_t>(picture.Height() - 1 - y) * width,
                    dib.pixels.data() + static_cast<std::size_t>(y) * width, width * sizeof(std::uint32_t));
    return bitmap;
}

HICON IconOf(const TPicture& picture, bool cursor) {
    if (picture.Empty()) return nullptr;
    const DibPixels dib = PremultipliedDib(picture);
    void* bits = nullptr;
    const HBITMAP color = CreateDIBSection(nullptr, &dib.info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!color) return nullptr;
    // The header stays top-down here, so the words are copied as they are.
    std::memcpy(bits, dib.pixels.data(), dib.pixels.size() * sizeof(std::uint32_t));
    // The alpha of the colour bitmap decides; the mask, all clear, only has to be there (its rows
    // are whole 16-bit words).
    const std::vector<unsigned char> clear(
        static_cast<std::size_t>((picture.Width() + 15) / 16 * 2) * static_cast<std::size_t>(picture.Height()), 0);
    const HBITMAP mask = CreateBitmap(picture.Width(), picture.Height(), 1, 1, clear.data());
    ICONINFO info{};
    info.fIcon = cursor ? FALSE : TRUE;
    info.xHotspot = 0;
    info.yHotspot = 0;
    info.hbmMask = mask;
    info.hbmColor = color;
    const HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted here.
    DeleteObject(mask);
    DeleteObject(color);
    return icon;
}

/*
 * Turns toolkit values into CSS text: lengths, colours, font families and shorthands, cursors, and
 * the density lists for srcset and image-set(), which both use PictureAtDensity and DensityRatio.
 */
#include "WebStyle.h"

#include <cstdio>

#include "PictureDensities.h"

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

std::string CssColor(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    char text[8];
    // An RGB of (0, 0, 128) becomes "#000080": its seven characters and the terminator fill the
    // buffer.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
    return text;
}

namespace {
// A CSS string of the text: its quotes and backslashes escaped, line breaks left out.
std::string CssString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // For a"b\c the result is "a\"b\\c".
        if (c == '"' || c == '\\') quoted += '\\';
        if (c != '\n' && c != '\r') quoted += c;
    }
    return quoted + "\"";
}
}  // namespace

std::string CssFontFamily(const TFont& font) {
    if (font.Name == "MS Sans Serif") return "\"Liberation Sans\", Arimo, Arial, sans-serif";
    // Any other name is quoted, so spaces and quotes in it stay one family.
    return CssString(font.Name) + ", sans-serif";
}

// Liberation Sans' ascent and descent (1854 and 434 units of 2048), which its metric twins share.
int LineHeight(const TFont& font) { return (font.PixelHeight() * (1854 + 434) + 2047) / 2048; }

std::string CssFont(const TFont& font) {
    // Italic comes before bold: an italic bold 11-pixel font gives "italic bold 11px " followed by
    // the family list.
    return std::string(font.Style.Contains(fsItalic) ? "italic " : "") + (font.Style.Contains(fsBold) ? "bold " : "") +
           Px(font.PixelHeight()) + " " + CssFontFamily(font);
}

std::string CssCursor(TCursor cursor) {
    switch (cursor) {
    case crCross: return "crosshair";
    case crIBeam: return "text";
    case crHelp: return "help";
    case crDrag: return "copy";  // where the drawn one cannot show
    // Cursors without a CSS name here show the default cursor.
    default: return "default";
    }
}

std::string Srcset(const TPicture& picture) {
    // The picture's own file is the 1x entry, and each density in kPictureDensities adds its copy
    // and its ratio.
    std::string set = picture.Name() + " 1x";
    for (const int density : kPictureDensities)
        set += ", " + PictureAtDensity(picture.Name(), density) + " " + DensityRatio(density) + "x";
    return set;
}

std::string ImageSet(const TPicture& picture) {
    std::string set = "image-set(url(\"" + picture.Name() + "\") 1x";
    for (const int density : kPictureDensities)
        set += ", url(\"" + PictureAtDensity(picture.Name(), density) + "\") " + DensityRatio(density) + "x";
    return set + ")";
}

#include "Win32Fonts.h"

#include <map>
#include <string>
#include <tuple>

#include "Win32Text.h"

namespace {
// What makes two fonts draw alike; the colour is the control's business, not the font's.
using FontKey = std::tuple<std::string, int, bool, bool>;

// The application destroys its controls before the program ends: they have given their fonts back
// by then.
std::map<FontKey, std::weak_ptr<std::remove_pointer_t<HFONT>>>& Fonts() {
    static std::map<FontKey, std::weak_ptr<std::remove_pointer_t<HFONT>>> fonts;
    return fonts;
}

// The character set that has the letters of the toolkit's texts: without it, a face of another code
// page than the system's would have none of them (MS Sans Serif of the Western code page has no
// Cyrillic); on a system of that code page it is the default's very font.
BYTE TextCharset() { return TextLanguage == "ru" ? RUSSIAN_CHARSET : DEFAULT_CHARSET; }
}  // namespace

FontHandle FontOf(const TFont& font) {
    const FontKey key{font.Name, font.PixelHeight(), font.Style.Contains(fsBold), font.Style.Contains(fsItalic)};
    if (FontHandle shared = Fonts()[key].lock()) return shared;
    // The height below zero is the characters' own, without the room above them; the face is
    // taken as named: Windows maps the classic faces ("MS Sans Serif") to its own.
    const HFONT created = CreateFontW(
        -font.PixelHeight(), 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL, font.Style.Contains(fsItalic),
        FALSE, FALSE, TextCharset(), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, Widen(font.Name).c_str());
    FontHandle shared(created, [key](HFONT handle) {
        if (const auto it = Fonts().find(key); it != Fonts().end() && it->second.expired()) Fonts().erase(it);
        DeleteObject(handle);
    });
    Fonts()[key] = shared;
    return shared;
}

SIZE TextExtent(HFONT font, const wchar_t* text, int length) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    return size;
}

#include "Win32Fonts.h"

#include <map>
#include <string>
#include <tuple>

#include "Win32Text.h"

namespace {
// What makes two fonts draw alike; the colour is the control's business, not the font's.
using FontKey = std::tuple<std::string, int, bool, bool>;

// Never destroyed: forms that the application destroys as the program ends still give their fonts back.
std::map<FontKey, std::weak_ptr<std::remove_pointer_t<HFONT>>>& Fonts() {
    static auto* fonts = new std::map<FontKey, std::weak_ptr<std::remove_pointer_t<HFONT>>>;
    return *fonts;
}
}  // namespace

FontHandle FontOf(const TFont& font) {
    const FontKey key{font.Name, font.PixelHeight(), font.Style.Contains(fsBold), font.Style.Contains(fsItalic)};
    if (FontHandle shared = Fonts()[key].lock()) return shared;
    // The height below zero is the characters' own, without the room above them; the face is
    // taken as named: Windows maps the classic faces ("MS Sans Serif") to its own. The program's
    // texts are Russian: the font is asked for with the Cyrillic letters, which on a system of
    // another code page the default character set would not bring (MS Sans Serif of the Western
    // code page has none); on a Russian system it is the default's very font.
    const HFONT created = CreateFontW(
        -font.PixelHeight(), 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL, font.Style.Contains(fsItalic),
        FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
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

#include "Win32Fonts.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Win32FaceChoice.h"

namespace {
// What makes two fonts draw alike; the colour is the control's business, not the font's.
using FontKey = std::tuple<std::string, int, bool, bool>;

// The application destroys its controls before the program ends: they have given their fonts back
// by then.
std::map<FontKey, std::weak_ptr<const Win32Font>>& Fonts() {
    static std::map<FontKey, std::weak_ptr<const Win32Font>> fonts;
    return fonts;
}

// The character set that has the letters of the toolkit's texts: without it, a face of another code
// page than the system's would have none of them (MS Sans Serif of the Western code page has no
// Cyrillic); on a system of that code page it is the default's very font.
BYTE TextCharset() { return TextLanguage == "ru" ? RUSSIAN_CHARSET : DEFAULT_CHARSET; }

// Where each character of `text` ends from its start, as `font` draws it, in `dc`.
std::vector<int> Ends(HDC dc, const Win32Font& font, std::wstring_view text) {
    std::vector<int> ends(text.size());
    SIZE size{};
    if (!text.empty())
        GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &size);
    for (int& end : ends) end = static_cast<int>(std::lround(end * font.widthScale));
    return ends;
}
}  // namespace

FontHandle FontOf(const TFont& font) {
    const FontKey key{font.Name, font.PixelHeight(), font.Style.Contains(fsBold), font.Style.Contains(fsItalic)};
    if (FontHandle shared = Fonts()[key].lock()) return shared;
    const ChosenFace face = ChooseFace(font, TextCharset());
    FontHandle shared(new Win32Font(face.font, face.widthScale), [key](const Win32Font* gone) {
        if (const auto it = Fonts().find(key); it != Fonts().end() && it->second.expired()) Fonts().erase(it);
        delete gone;
    });
    Fonts()[key] = shared;
    return shared;
}

SIZE TextExtent(const Win32Font& font, std::wstring_view text) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font.handle);
    const std::vector<int> ends = Ends(dc, font, text);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    return {ends.empty() ? 0 : ends.back(), metrics.tmHeight};
}

void DrawLine(HDC dc, const Win32Font& font, int x, int y, const RECT& clip, std::wstring_view text) {
    const HGDIOBJ before = SelectObject(dc, font.handle);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    // Each character advanced as far as TextExtent measured it.
    const std::vector<int> ends = Ends(dc, font, text);
    std::vector<int> advances(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) advances[i] = ends[i] - (i ? ends[i - 1] : 0);
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &clip, text.data(), static_cast<UINT>(text.size()),
                font.widthScale == 1 ? nullptr : advances.data());
    SelectObject(dc, before);
}

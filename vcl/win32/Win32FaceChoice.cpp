#include "Win32FaceChoice.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "Win32Text.h"

namespace {
constexpr const wchar_t* kBitmapFace = L"MS Sans Serif";
constexpr const wchar_t* kScalableTwin = L"Microsoft Sans Serif";
// MS Sans Serif at 8 points, the size its scalable twin's metrics follow: 11-pixel letters in a
// 13-pixel cell at 96 dpi.
constexpr int kDesignLetters = 11, kDesignCell = 13;
// Letters, digits and signs every MS Sans Serif has, whatever its code page.
constexpr const wchar_t* kSample = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,.()=!";

// `height` below zero: the letters' height; above: the cell's, the room above the letters included.
HFONT Create(const wchar_t* face, int height, const TFont& font, BYTE charset) {
    return CreateFontW(
        height, 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL, font.Style.Contains(fsItalic), FALSE, FALSE,
        charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// What GDI made of a font: the face it took, its metrics, and the sample's width in it.
struct Made {
    wchar_t face[LF_FACESIZE] = L"";
    TEXTMETRICW metrics{};
    int sampleWidth = 0;
};

Made Examine(HFONT font) {
    Made made;
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    GetTextFaceW(dc, LF_FACESIZE, made.face);
    GetTextMetricsW(dc, &made.metrics);
    SIZE sample{};
    GetTextExtentPoint32W(dc, kSample, static_cast<int>(std::wcslen(kSample)), &sample);
    made.sampleWidth = sample.cx;
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    return made;
}

bool IsFace(const Made& made, const wchar_t* face) { return _wcsicmp(made.face, face) == 0; }

// The letters' own height, without the room above them.
int LetterHeight(const TEXTMETRICW& metrics) { return static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading); }

// The sample's width in MS Sans Serif at 8 points, in its own letters or another code page's; 0
// where the system has no MS Sans Serif of that size.
int DesignWidth(const TFont& font) {
    const HFONT design = Create(kBitmapFace, -kDesignLetters, font, DEFAULT_CHARSET);
    const Made made = Examine(design);
    DeleteObject(design);
    return IsFace(made, kBitmapFace) && LetterHeight(made.metrics) == kDesignLetters ? made.sampleWidth : 0;
}
}  // namespace

ChosenFace ChooseFace(const TFont& font, BYTE charset) {
    const int height = font.PixelHeight();
    const std::wstring named = Widen(font.Name);
    const HFONT asked = Create(named.c_str(), -height, font, charset);
    if (_wcsicmp(named.c_str(), kBitmapFace) != 0) return {asked, 1};
    const Made bitmap = Examine(asked);
    if (IsFace(bitmap, kBitmapFace) && bitmap.metrics.tmCharSet == charset && LetterHeight(bitmap.metrics) == height)
        return {asked, 1};
    DeleteObject(asked);

    // A scalable face is asked for the cell MS Sans Serif's letters of this height take, the
    // height its labels are: letters of another face's proportions then stand where its would.
    const int cell = static_cast<int>(std::lround(static_cast<double>(height) * kDesignCell / kDesignLetters));
    HFONT scalable = Create(kScalableTwin, cell, font, charset);
    Made standIn = Examine(scalable);
    // GDI rounds a scalable face's cell down: a pixel more asked may give the cell itself.
    if (standIn.metrics.tmHeight < cell) {
        const HFONT taller = Create(kScalableTwin, cell + 1, font, charset);
        const Made tallerMade = Examine(taller);
        if (tallerMade.metrics.tmHeight == cell) {
            DeleteObject(scalable);
            scalable = taller;
            standIn = tallerMade;
        } else {
            DeleteObject(taller);
        }
    }
    if (IsFace(standIn, kScalableTwin) || standIn.sampleWidth <= 0) return {scalable, 1};
    // A face wider than MS Sans Serif is drawn narrower, so that text keeps its designed width.
    const int design = DesignWidth(font);
    const double width = static_cast<double>(design) * cell / kDesignCell;
    return {scalable, design > 0 ? std::min(1.0, width / standIn.sampleWidth) : 1};
}

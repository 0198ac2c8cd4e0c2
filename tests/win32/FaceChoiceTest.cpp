// The face a font is drawn in, by what the system has: here Wine's fonts, in a prefix of the
// Western code page, whose MS Sans Serif has no Cyrillic letters and no size above 16 pixels, and
// which has no Microsoft Sans Serif.
#include <gtest/gtest.h>

#include <string>

#include "Win32FaceChoice.h"
#include "Win32Text.h"

namespace {

struct Made {
    std::wstring face;
    TEXTMETRICW metrics{};
    double widthScale = 1;
};

Made Choose(const char* name, int height, BYTE charset) {
    TFont font;
    font.Name = name;
    font.Height = -height;
    const ChosenFace chosen = ChooseFace(font, charset);
    Made made;
    made.widthScale = chosen.widthScale;
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, chosen.font);
    wchar_t face[LF_FACESIZE] = L"";
    GetTextFaceW(dc, LF_FACESIZE, face);
    made.face = face;
    GetTextMetricsW(dc, &made.metrics);
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    DeleteObject(chosen.font);
    return made;
}

// Where MS Sans Serif has the letters at the size, it is drawn as it is.
TEST(FaceChoice, MsSansSerifWhereItHasTheLettersAtTheSize) {
    const Made made = Choose("MS Sans Serif", 11, ANSI_CHARSET);
    EXPECT_EQ(made.face, L"MS Sans Serif");
    EXPECT_EQ(made.metrics.tmHeight - made.metrics.tmInternalLeading, 11);
    EXPECT_EQ(made.widthScale, 1);
}

// Without the letters (Cyrillic here), or at a size it has not (22 pixels, 192 dpi's 8 points),
// another face stands in for it: one that has the letters, in the cell MS Sans Serif's would take
// (13 pixels for 11, 26 for 22, to a pixel), drawn no wider than MS Sans Serif.
TEST(FaceChoice, AnotherFaceInMsSansSerifsCellWhereItHasNot) {
    struct Case {
        int height;
        BYTE charset;
        int cell;
    };
    for (const Case c : {Case{11, RUSSIAN_CHARSET, 13}, Case{22, ANSI_CHARSET, 26}, Case{22, RUSSIAN_CHARSET, 26}}) {
        SCOPED_TRACE(std::to_string(c.height) + " px, character set " + std::to_string(c.charset));
        const Made made = Choose("MS Sans Serif", c.height, c.charset);
        EXPECT_NE(made.face, L"MS Sans Serif");
        EXPECT_EQ(made.metrics.tmCharSet, c.charset);
        EXPECT_NEAR(made.metrics.tmHeight, c.cell, 1);
        EXPECT_GT(made.widthScale, 0.9);
        EXPECT_LE(made.widthScale, 1);
    }
}

// Any other face is taken as named, at the letters' height asked.
TEST(FaceChoice, OtherFacesAsNamed) {
    const Made made = Choose("Tahoma", 15, RUSSIAN_CHARSET);
    EXPECT_EQ(made.face, L"Tahoma");
    EXPECT_EQ(made.metrics.tmHeight - made.metrics.tmInternalLeading, 15);
    EXPECT_EQ(made.widthScale, 1);
}

}  // namespace

// The graphic controls in a form: labels, frames and the picture painted by the form's window in
// z-order, through a buffer, under the entry's own window; what the screen shows of them, and the
// pointer's cursor over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PeerRecorders.h"
#include "SmallForms.h"
#include "TBevel.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "Win32Fonts.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

// A corner of the main window: a caption with a frame lying on its first pixel (Label4 and Bevel5),
// a result, the entry box and a picture with a transparent pixel, on the navy form.
class FormWithControls : public testing::Test {
protected:
    FormWithControls() {
        DisplayObserver();
        form.SetColor(clNavy);
        form.SetClientWidth(400);
        form.SetClientHeight(200);
        image = Control<TImage>(300, 100, 10, 10);
        image->SetPicture(TPicture::FromResource("pixels.png"));
        caption = Control<TLabel>(16, 144, 179, 13);
        caption->SetCaption("Сопротивление резистора R5, кОм");
        caption->SetColor(clYellow);
        frame = Control<TBevel>(16, 144, 181, 15);
        result = Control<TLabel>(208, 144, 5, 13);
        result->SetColor(clAqua);
        TFont bold;
        bold.Style = {fsBold};
        result->SetFont(bold);
        edit = Control<TEdit>(200, 10, 113, 21);
    }
    ~FormWithControls() override { form.Close(); }

    template <class Kind>
    Kind* Control(int left, int top, int width, int height) {
        return NewControl<Kind>(form, left, top, width, height);
    }

    HWND Window() { return WindowOf(form.Peer()); }

    void ShowForm() {
        form.Show();
        ASSERT_TRUE(RunUntil([this] { return IsWindowVisible(Window()) != FALSE; }));
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Settle();
    }

    // What the screen shows at x, y of the form's client area.
    COLORREF PixelAt(int x, int y) {
        POINT at{x, y};
        ClientToScreen(Window(), &at);
        const HDC screen = GetDC(nullptr);
        const COLORREF pixel = GetPixel(screen, at.x, at.y);
        ReleaseDC(nullptr, screen);
        return pixel;
    }

    // The columns of row `y` from `left` to `right` (just outside) that show `colour`.
    std::vector<int> ColumnsOf(COLORREF colour, int y, int left, int right) {
        std::vector<int> columns;
        for (int x = left; x < right; ++x)
            if (PixelAt(x, y) == colour) columns.push_back(x);
        return columns;
    }

    TForm form{nullptr};
    TImage* image;
    TLabel *caption, *result;
    TBevel* frame;
    TEdit* edit;
};

// Only the entry box is a window: the form draws the rest in its own.
TEST_F(FormWithControls, OnlyTheEntryIsAWindowOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    const HWND child = GetWindow(Window(), GW_CHILD);
    ASSERT_EQ(child, WindowOf(edit->Peer()));
    EXPECT_EQ(ClassOf(child), L"Edit");
    EXPECT_EQ(GetWindow(child, GW_HWNDNEXT), nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_CLIPCHILDREN) << "the paint leaves the entry alone";
}

// The frame's band lies on the caption's first pixel, the caption shows inside it; its colours are
// the classic shadow and highlight; the picture's transparent pixel shows the form's navy.
TEST_F(FormWithControls, WhatTheScreenShows) {
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    struct Pixel {
        int x, y;
        COLORREF color;
        const char* what;
    };
    const Pixel pixels[] = {
        {100, 144, RGB(128, 128, 128), "the frame's shadow on the caption's first row"},
        {196, 158, RGB(255, 255, 255), "the frame's highlight at its far corner"},
        {17, 145, RGB(255, 255, 0), "the caption's ground inside the frame"},
        {209, 150, RGB(0, 255, 255), "the result's ground"},
        {300, 100, RGB(255, 0, 0), "the picture's first pixel"},
        {302, 100, RGB(0, 0, 255), "the picture's third"},
        {302, 101, RGB(0, 0, 128), "the picture's transparent pixel, on the form"},
        {305, 105, RGB(0, 0, 128), "the form beyond the picture"},
        {5, 5, RGB(0, 0, 128), "the form"},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(PixelAt(p.x, p.y), p.color) << p.what;
}

// A label takes the size of its text: as tall as its font's cell, as wide as its letters go, each
// of them whole inside it, and the widest text the widest; its letters are in its font's colour.
TEST_F(FormWithControls, ALabelIsAsLargeAsItsTextAndHoldsAllOfIt) {
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    for (const char* text : {"4,70", "220,0000", "0,0319"}) {
        SCOPED_TRACE(text);
        result->SetCaption(text);
        Settle(std::chrono::milliseconds(50));
        TEXTMETRICW metrics{};
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ before = SelectObject(dc, FontOf(result->Font())->handle);
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, before);
        ReleaseDC(nullptr, dc);
        EXPECT_EQ(result->Height(), metrics.tmHeight);
        std::vector<int> ink;
        for (int y = result->Top(); y < result->Top() + result->Height(); ++y)
            for (const int x : ColumnsOf(RGB(0, 0, 0), y, result->Left() - 2, result->Left() + result->Width() + 3))
                ink.push_back(x);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(*std::min_element(ink.begin(), ink.end()), result->Left());
        EXPECT_LT(*std::max_element(ink.begin(), ink.end()), result->Left() + result->Width());
        EXPECT_GE(*std::max_element(ink.begin(), ink.end()), result->Left() + result->Width() - 3)
            << "no room to spare";
    }
}

// A frame hides the ground of a caption it lies on, not its letters: the frame's line drawn
// through the middle of a caption shows the letters' ink on it.
TEST_F(FormWithControls, AFrameHidesNoLetterOfACaptionBeneathIt) {
    caption->SetColor(clWhite);
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    frame->SetBounds(caption->Left() - 1, caption->Top() + 5, caption->Width() + 2, 12);
    Settle(std::chrono::milliseconds(50));
    const int line = caption->Top() + 5;
    const std::vector<int> letters = ColumnsOf(RGB(0, 0, 0), line, caption->Left(), caption->Left() + caption->Width());
    const std::vector<int> shadow =
        ColumnsOf(RGB(128, 128, 128), line, caption->Left(), caption->Left() + caption->Width());
    EXPECT_GT(letters.size(), 10u) << "the letters crossing the frame's line";
    EXPECT_GT(shadow.size(), 10u) << "the line between them";
    EXPECT_TRUE(ColumnsOf(RGB(255, 255, 255), line, caption->Left(), caption->Left() + caption->Width()).empty())
        << "no ground of the caption on the line";
}

// A transparent label shows what lies beneath; one hidden leaves the form's ground.
TEST_F(FormWithControls, TransparentAndHiddenLabelsShowWhatLiesBeneath) {
    caption->SetTransparent(true);
    result->SetVisible(false);
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    EXPECT_EQ(PixelAt(17, 145), RGB(0, 0, 128));
    EXPECT_EQ(PixelAt(209, 150), RGB(0, 0, 128));
    result->SetVisible(true);
    Settle(std::chrono::milliseconds(50));
    EXPECT_EQ(PixelAt(209, 150), RGB(0, 255, 255));
}

// The form draws its ground in the paint, with the controls on it, never alone first: asked to
// erase its background, it leaves it as it is.
TEST_F(FormWithControls, TheGroundIsNeverDrawnAloneFirst) {
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    const RECT all{0, 0, 8, 8};
    SetDCBrushColor(memory, RGB(255, 0, 255));
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EXPECT_NE(SendMessageW(Window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0), 0);
    EXPECT_EQ(GetPixel(memory, 4, 4), RGB(255, 0, 255));
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

// Over the client area the pointer shows the cursor of the control under it, as the form says:
// Windows' own, the entry's own where it has none, and the drag cursor made of its picture.
TEST_F(FormWithControls, ThePointerShowsTheCursorOfTheControlUnderIt) {
    frame->SetCursor(crCross);
    caption->SetCursor(crHelp);
    image->SetCursor(crHelp);
    result->SetCursor(crDrag);
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    struct Case {
        int x, y;
        const wchar_t* cursor;  // null: the drag cursor
        const char* over;
    };
    const Case cases[] = {
        {5, 5, IDC_ARROW, "the form"},       {100, 150, IDC_CROSS, "the frame, which lies over the caption"},
        {301, 101, IDC_HELP, "the picture"}, {250, 20, IDC_IBEAM, "the entry, which has a cursor of its own"},
        {209, 150, nullptr, "the result"},
    };
    for (const Case& c : cases) {
        POINT at{c.x, c.y};
        ClientToScreen(Window(), &at);
        SetCursorPos(at.x, at.y);
        Settle(std::chrono::milliseconds(100));
        const HCURSOR shown = GetCursor();
        if (c.cursor) {
            EXPECT_EQ(shown, LoadCursorW(nullptr, c.cursor)) << c.over;
            continue;
        }
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(shown, &info)) << c.over;
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, 0u);
        EXPECT_EQ(info.yHotspot, 0u);
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        const TPicture drag = TPicture::FromResource("drag.png");
        EXPECT_EQ(bitmap.bmWidth, drag.Width());
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

// One GDI font for each distinct font, shared by the controls that show it, gone with the last.
TEST(Fonts, OneFontIsSharedUntilTheLastOfItsUsersGoes) {
    TFont bold;
    bold.Style = {fsBold};
    FontHandle first = FontOf(bold);
    const HFONT shared = first->handle;
    EXPECT_EQ(FontOf(bold)->handle, shared);
    EXPECT_NE(FontOf(TFont{})->handle, shared);
    LOGFONTW font{};
    GetObjectW(shared, sizeof font, &font);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET) << "the program's texts are Russian";
    first.reset();
    EXPECT_EQ(GetObjectType(shared), 0u);
}

}  // namespace

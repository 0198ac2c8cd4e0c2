// The controls' windows in a form: labels as STATIC controls, frames and the picture as windows of
// the widget set's own, all in the form's z-order, and what Windows draws of them.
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
        image = NewControl<TImage>(form, 300, 100, 10, 10);
        image->SetPicture(TPicture::FromResource("pixels.png"));
        caption = NewControl<TLabel>(form, 16, 144, 179, 13);
        caption->SetCaption("Сопротивление резистора R5, кОм");
        caption->SetColor(clYellow);
        frame = NewControl<TBevel>(form, 16, 144, 181, 15);
        result = NewControl<TLabel>(form, 208, 144, 5, 13);
        result->SetColor(clAqua);
        TFont bold;
        bold.Style = {fsBold};
        result->SetFont(bold);
        edit = NewControl<TEdit>(form, 200, 10, 113, 21);
    }
    ~FormWithControls() override { form.Close(); }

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

    TForm form{nullptr};
    TImage* image;
    TLabel *caption, *result;
    TBevel* frame;
    TEdit* edit;
};

// Windows keeps a parent's children from the top: the entry above all, then the later controls
// above the earlier ones, as the form has them once it is shown.
TEST_F(FormWithControls, EachControlIsAWindowOfItsKindInTheFormsZOrder) {
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    struct Expected {
        HWND window;
        std::wstring className;
        DWORD style;
        std::wstring text;
    };
    const Expected expected[] = {
        {WindowOf(edit->Peer()), L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, L""},
        {WindowOf(result->Peer()), L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, L""},
        {WindowOf(frame->Peer()), L"QuarvelFrame", 0, L""},
        {WindowOf(caption->Peer()), L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX,
         Widen("Сопротивление резистора R5, кОм")},
        {WindowOf(image->Peer()), L"QuarvelPicture", 0, L""},
    };
    HWND child = GetWindow(Window(), GW_CHILD);
    for (const Expected& e : expected) {
        ASSERT_EQ(child, e.window) << std::string(e.className.begin(), e.className.end());
        EXPECT_EQ(ClassOf(child), e.className);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        EXPECT_EQ(style & e.style, e.style);
        EXPECT_TRUE(style & WS_CLIPSIBLINGS);
        EXPECT_EQ(TextOf(child), e.text);
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(WindowOf(edit->Peer()), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// The frame's window is its bands: the caption shows through its inside, and its band lies on the
// caption's first pixel. Its colours are the classic shadow and highlight; the picture's
// transparent pixel shows the form's navy.
TEST_F(FormWithControls, WhatTheScreenShows) {
    ShowForm();
    struct Pixel {
        int x, y;
        COLORREF color;
        const char* what;
    };
    const Pixel pixels[] = {
        {16, 144, RGB(128, 128, 128), "the frame's shadow on the caption's first pixel"},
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

// Shown, a label takes the size of its text in its font: as wide as GetTextExtentPoint32W says,
// as tall as the font's lines.
TEST_F(FormWithControls, ALabelTakesTheSizeOfItsTextInItsFont) {
    ShowForm();
    result->SetCaption("220,0000");
    for (const TLabel* label : {caption, result}) {
        const HWND window = WindowOf(label->Peer());
        const std::wstring text = TextOf(window);
        const HDC dc = GetDC(window);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        ReleaseDC(window, dc);
        RECT r{};
        GetClientRect(window, &r);
        EXPECT_EQ(r.right, size.cx);
        EXPECT_EQ(r.bottom, metrics.tmHeight);
        EXPECT_EQ(label->Width(), size.cx);
    }
}

// One HFONT for each distinct font, shared by the controls that show it, gone with the last.
TEST_F(FormWithControls, ControlsOfOneFontShareItsHandleUntilTheLastGoes) {
    const auto fontOf = [](const TControl* c) {
        return reinterpret_cast<HFONT>(SendMessageW(WindowOf(c->Peer()), WM_GETFONT, 0, 0));
    };
    auto second = std::make_unique<TLabel>(nullptr);
    second->SetParent(&form);
    TFont bold;
    bold.Style = {fsBold};
    second->SetFont(bold);
    const HFONT shared = fontOf(result);
    EXPECT_EQ(fontOf(second.get()), shared);
    EXPECT_NE(fontOf(caption), shared);
    EXPECT_EQ(fontOf(caption), fontOf(edit));  // both the form's
    LOGFONTW font{};
    GetObjectW(shared, sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif");
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);

    result->SetFont(TFont{});
    EXPECT_EQ(GetObjectType(shared), static_cast<DWORD>(OBJ_FONT));
    second.reset();
    EXPECT_EQ(GetObjectType(shared), 0u);
}

// Over the client area the pointer shows the cursor of the control under it, as the form says:
// Windows' own, the entry's own where it has none, and the drag cursor made of its picture.
TEST_F(FormWithControls, ThePointerShowsTheCursorOfTheControlUnderIt) {
    frame->SetCursor(crCross);
    caption->SetCursor(crHelp);
    image->SetCursor(crHelp);
    result->SetCursor(crDrag);
    ShowForm();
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

// The form gives each label its colours as Windows paints it (WM_CTLCOLORSTATIC): its ground and
// its font's colour, or no ground where it is transparent.
TEST_F(FormWithControls, TheFormGivesEachLabelItsColours) {
    TFont red;
    red.Color = clRed;
    result->SetFont(red);
    caption->SetTransparent(true);
    struct Case {
        TLabel* label;
        COLORREF text;
        int mode;
        COLORREF ground;
    };
    for (const Case& c : {Case{result, RGB(255, 0, 0), OPAQUE, RGB(0, 255, 255)},
                          Case{caption, RGB(0, 0, 0), TRANSPARENT, CLR_INVALID}}) {
        const HWND label = WindowOf(c.label->Peer());
        const HDC dc = GetDC(label);
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
        EXPECT_EQ(GetTextColor(dc), c.text);
        EXPECT_EQ(GetBkMode(dc), c.mode);
        LOGBRUSH ground{};
        ASSERT_TRUE(GetObjectW(brush, sizeof ground, &ground));
        if (c.ground == CLR_INVALID)
            EXPECT_EQ(ground.lbStyle, static_cast<UINT>(BS_NULL));
        else
            EXPECT_EQ(ground.lbColor, c.ground);
        ReleaseDC(label, dc);
    }
}

}  // namespace

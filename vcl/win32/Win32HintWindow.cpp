/*
 * Shows hints through a Windows tooltip with a single tracked tool. The constructor makes the
 * tooltip, adds the tool with empty text and asks TTM_ADJUSTRECT how much the tooltip adds round a
 * text of no size, kept in room_. Measure adds room_ to the text's size as DrawText measures it.
 * ActivateHint sets font, width, text and place and shows the tip, then compares the window the
 * tooltip took with LaidOut's size and keeps the difference in room_, so hints measured after one
 * has been shown use what the tooltip really added.
 */
#include "Win32HintWindow.h"

#include <commctrl.h>

#include <algorithm>

#include "Win32Text.h"
#include "Win32Windows.h"

namespace {
// Every TOOLINFOW that Tool makes carries this id, so each message reaches the one tool.
constexpr UINT_PTR kTool = 1;
}  // namespace

Win32HintWindow::Win32HintWindow() {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                              0, nullptr, nullptr, ModuleInstance(), nullptr);
    // The tool needs a text pointer when added; each hint brings its own text.
    std::wstring empty;
    TOOLINFOW tool = Tool(&empty);
    SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Grown from an empty text rectangle to the window's: a result of (-4,-2,4,2) gives room 8 by
    // 4.
    RECT room{0, 0, 0, 0};
    SendMessageW(window_, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&room));
    room_ = {room.right - room.left, room.bottom - room.top};
}

Win32HintWindow::~Win32HintWindow() { DestroyWindow(window_); }

// A tool the tooltip places where it is told, and does not take from the pointer.
TOOLINFOW Win32HintWindow::Tool(std::wstring* text) const {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = window_;
    tool.uId = kTool;
    tool.lpszText = text ? text->data() : nullptr;
    return tool;
}

SIZE Win32HintWindow::MeasureText(const std::wstring& text, const TFont& font, int wrapWidth) const {
    font_ = FontOf(font);
    const HDC dc = GetDC(window_);
    const HGDIOBJ before = SelectObject(dc, font_->handle);
    constexpr UINT kLayout = DT_EXTERNALLEADING | DT_NOPREFIX | DT_CALCRECT;
    // DT_CALCRECT only measures, setting right and bottom; with no wrap width the rectangle starts
    // 0 wide and DT_SINGLELINE keeps one line.
    RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    DrawTextW(
        dc, text.c_str(), static_cast<int>(text.size()), &r, kLayout | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, before);
    ReleaseDC(window_, dc);
    return {r.right, r.bottom};
}

// As the tooltip lays it out, no wider than `maxWidth` with its room: on one line where that fits.
SIZE Win32HintWindow::LaidOut(const std::wstring& text, const TFont& font, int maxWidth) const {
    const SIZE line = MeasureText(text, font, 0);
    return line.cx <= maxWidth - room_.cx ? line : MeasureText(text, font, maxWidth - room_.cx);
}

ScreenRect Win32HintWindow::Measure(const std::string& text, const TFont& font, int wrapWidth) const {
    // At least 1, so a wrap width smaller than the room still wraps rather than reaching 0, which
    // would mean one line: wrapWidth 5 with room 8 measures at 1.
    const SIZE size = MeasureText(Widen(text), font, wrapWidth > 0 ? std::max(wrapWidth - room_.cx, 1L) : 0);
    return {0, 0, size.cx + room_.cx, size.cy + room_.cy};
}

// The tooltip lays the text out wrapped where it was measured wrapped, and goes where it is told.
void Win32HintWindow::ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) {
    std::wstring wide = Widen(text);
    font_ = FontOf(font);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_->handle), FALSE);
    // The text's width inside the hint's rectangle, the same width LaidOut is given after the room
    // is taken off.
    SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, rect.w - room_.cx);
    TOOLINFOW tool = Tool(&wide);
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(window_, TTM_TRACKPOSITION, 0, MAKELPARAM(rect.x, rect.y));
    SendMessageW(window_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetWindowPos(window_, HWND_TOPMOST, rect.x, rect.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // What the tooltip took round the text, for the hints measured from now on.
    RECT shown{};
    GetWindowRect(window_, &shown);
    const SIZE laidOut = LaidOut(wide, font, rect.w);
    // A window 208 by 24 round text laid out 192 by 16 gives room 16 by 8.
    room_ = {shown.right - shown.left - laidOut.cx, shown.bottom - shown.top - laidOut.cy};
}

void Win32HintWindow::Hide() {
    // Deactivating needs only the tool's window and id, no text.
    TOOLINFOW tool = Tool(nullptr);
    SendMessageW(window_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

bool Win32HintWindow::Showing() const { return IsWindowVisible(window_) != FALSE; }

ScreenRect Win32HintWindow::BoundsRect() const {
    if (!Showing()) return {};
    RECT r{};
    GetWindowRect(window_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

#include "Win32HintWindow.h"

#include <commctrl.h>

#include "Win32Text.h"
#include "Win32Windows.h"

namespace {
constexpr UINT_PTR kTool = 1;
constexpr const wchar_t* kHintProperty = L"Quarvel.Hint";
}  // namespace

Win32HintWindow::Win32HintWindow() {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                              0, nullptr, nullptr, ModuleInstance(), nullptr);
    SetPropW(window_, kHintProperty, this);
    std::wstring empty;
    TOOLINFOW tool = Tool(&empty);
    SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

Win32HintWindow::~Win32HintWindow() {
    RemovePropW(window_, kHintProperty);
    DestroyWindow(window_);
}

bool Win32HintWindow::IsHint(HWND window) { return window && GetPropW(window, kHintProperty) != nullptr; }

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

void Win32HintWindow::Prepare(const std::wstring& text, const TFont& font, int maxWidth) const {
    font_ = FontOf(font);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, maxWidth);
    std::wstring copy = text;
    TOOLINFOW tool = Tool(&copy);
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The tooltip's own measure of the text (TTM_GETBUBBLESIZE), in the font it shows it in.
ScreenRect Win32HintWindow::CalcHintRect(int maxWidth, const std::string& text, const TFont& font,
                                         int /*pixelsPerInch*/) const {
    Prepare(Widen(text), font, maxWidth);
    TOOLINFOW tool = Tool(nullptr);
    const auto size = static_cast<DWORD>(SendMessageW(window_, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool)));
    return {0, 0, LOWORD(size), HIWORD(size)};
}

void Win32HintWindow::ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font,
                                   int /*pixelsPerInch*/) {
    Prepare(Widen(text), font, rect.w);
    TOOLINFOW tool = Tool(nullptr);
    SendMessageW(window_, TTM_TRACKPOSITION, 0, MAKELPARAM(rect.x, rect.y));
    SendMessageW(window_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void Win32HintWindow::Hide() {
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

// The start-up baseline on Windows: the least Win32 program that shows a window like Quarvel's.
// A navy top-level window whose menu bar and client area together take 668 x 348 pixels, as
// Quarvel's do; a native menu bar of three items, the last with a list of one; one caption (a
// STATIC, black on lime, as Quarvel's captions are) and an entry box (an EDIT) holding "0",
// selected and with the focus; nothing else. Calculate shows the entry's text in the system's
// message box and Exit closes the window, so that tests can drive it as they drive Quarvel.
#include <windows.h>

namespace {

constexpr int kWidth = 668;
constexpr int kHeight = 348;  // the menu bar's rows included
enum : UINT_PTR { kCalculate = 1, kExit = 2, kNote = 3 };
enum : int { kCaptionId = 101, kEntryId = 102 };
constexpr UINT kFocusEntry = WM_APP;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kLime = RGB(0, 255, 0);

HWND entry = nullptr;
HBRUSH limeBrush = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kCalculate) {
            wchar_t text[256] = L"";
            GetWindowTextW(entry, text, 256);
            MessageBoxW(window, text, L"bare", MB_OK | MB_ICONSTOP);
            return 0;
        }
        if (LOWORD(wParam) == kExit) {
            DestroyWindow(window);
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, kLime);
        return reinterpret_cast<LRESULT>(limeBrush);
    }
    case WM_SETFOCUS:
        // Coming back to the window, the entry takes the keys again; restored from minimised, the
        // window is still minimised here, when no child can take the focus, so a moment later.
        PostMessageW(window, kFocusEntry, 0, 0);
        return 0;
    case kFocusEntry:
        if (GetFocus() == window) SetFocus(entry);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HMENU MenuBar() {
    const HMENU notes = CreatePopupMenu();
    AppendMenuW(notes, MF_STRING, kNote, L"Параметры темброблока");
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, kCalculate, L"Рассчитать!");
    AppendMenuW(bar, MF_STRING, kExit, L"Выход из программы");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(notes), L"О программе");
    return bar;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    limeBrush = CreateSolidBrush(kLime);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = CreateSolidBrush(kNavy);
    windowClass.lpszClassName = L"BareWin32Window";
    if (!RegisterClassExW(&windowClass)) return 1;

    // The outer size for 668 x 348 without a menu: the bar then takes its rows from those.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"bare", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        outer.right - outer.left, outer.bottom - outer.top, nullptr, MenuBar(), instance, nullptr);
    if (!window) return 1;

    const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    const HWND caption = CreateWindowExW(
        0, L"STATIC", L"Сопротивление резисторов R1 и R3 (при условии R1 = R3), кОм",
        WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 16, 16, 325, 13, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCaptionId)), instance, nullptr);
    entry =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 359, 10,
                        113, 21, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEntryId)), instance, nullptr);
    SendMessageW(caption, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(entry, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(entry, EM_SETSEL, 0, -1);

    ShowWindow(window, show);
    UpdateWindow(window);
    SetFocus(entry);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

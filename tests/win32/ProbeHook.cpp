// The probe's hook library: loaded into the program under test when the probe hooks one of its
// threads, it answers the probe's requests there (InProcessRequest.h), where the program's menus,
// fonts and icons can be read.
#include <windows.h>

#include <string>

#include "InProcessRequest.h"
#include "ProbeText.h"

namespace {

UINT RequestMessage() {
    static const UINT message = RegisterWindowMessageW(probe::kRequestMessage);
    return message;
}

std::string ItemFlags(HMENU menu, UINT position, const MENUITEMINFOW& info) {
    // GetMenuState tells grayed from disabled; MENUITEMINFO's state has one value for both.
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    return probe::Flags(
        {{(info.fType & MFT_SEPARATOR) != 0, "separator"},
         {info.hSubMenu != nullptr, "popup"},
         {(state & MF_GRAYED) != 0, "grayed"},
         {(state & MF_DISABLED) != 0 && (state & MF_GRAYED) == 0, "disabled"},
         {(info.fState & MFS_CHECKED) != 0, "checked"},
         {(info.fState & MFS_HILITE) != 0, "hilite"},
         {(info.fState & MFS_DEFAULT) != 0, "default"},
         {info.hbmpItem != nullptr, "bitmap"},
         {(info.fType & MFT_OWNERDRAW) != 0, "ownerdraw"}});
}

// "item PATH ID FLAGS RECT TEXT" for each item of `menu` and of its lists. A bar's items are placed
// on `window`; a list's have a place only while it is open (GetMenuItemRect with no window).
void DescribeItems(HWND window, HMENU menu, const std::string& path, std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT position = static_cast<UINT>(i);
        wchar_t text[512] = L"";
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_BITMAP | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 512;
        if (!GetMenuItemInfoW(menu, position, TRUE, &info)) continue;
        RECT rect{};
        const bool placed = GetMenuItemRect(window, menu, position, &rect);
        const std::string itemPath = path + std::to_string(i);
        out += probe::Line({"item", itemPath, info.hSubMenu ? "-" : std::to_string(info.wID),
                            ItemFlags(menu, position, info), placed ? probe::Rect(rect) : "-", probe::Field(text)});
        if (info.hSubMenu) DescribeItems(nullptr, info.hSubMenu, itemPath + ".", out);
    }
}

std::string Menu(HWND window) {
    // A child window's "menu" is its control id.
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) return {};
    const HMENU bar = GetMenu(window);
    if (!bar) return {};
    MENUBARINFO barInfo{};
    barInfo.cbSize = sizeof barInfo;
    const bool placed = GetMenuBarInfo(window, OBJID_MENU, 0, &barInfo);
    std::string out = probe::Line({"menubar", probe::Handle(bar), placed ? probe::Rect(barInfo.rcBar) : "-"});
    DescribeItems(window, bar, "", out);
    return out;
}

// "font HWND HEIGHT FACE" for each child; a control that was given no font draws with the system
// font, and says "system".
std::string Fonts(HWND window) {
    std::string out;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
        const bool given = font != nullptr;
        if (!given) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        LOGFONTW logical{};
        if (GetObjectW(font, sizeof logical, &logical) != sizeof logical) {
            out += probe::Line({"font", probe::Handle(child), "-", "-"});
            continue;
        }
        out += probe::Line({"font", probe::Handle(child), std::to_string(logical.lfHeight),
                            given ? probe::Field(logical.lfFaceName) : "system"});
    }
    return out;
}

// "icon KIND": which of the system's icons the dialog's icon control shows (stop, question,
// exclamation, information), "other" for another icon, "none" without one. The system's icons are
// shared: this process's LoadIcon gives the handle the dialog was given.
std::string Icon(HWND dialog) {
    HICON shown = nullptr;
    for (HWND child = GetWindow(dialog, GW_CHILD); child && !shown; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON && (style & WS_VISIBLE))
            shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    }
    if (!shown) return probe::Line({"icon", "none"});
    const struct {
        LPCWSTR id;
        const char* name;
    } system[] = {{IDI_HAND, "stop"},
                  {IDI_QUESTION, "question"},
                  {IDI_EXCLAMATION, "exclamation"},
                  {IDI_ASTERISK, "information"}};
    for (const auto& icon : system)
        if (LoadIconW(nullptr, icon.id) == shown) return probe::Line({"icon", icon.name});
    return probe::Line({"icon", "other"});
}

// "thread FOCUS ACTIVE CAPTURE MENUOWNER FLAGS CARETWINDOW CARETRECT" for the window's thread, read
// on it; the caret's rectangle is in its window's client coordinates.
std::string ThreadGui() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info)) return {};
    return probe::Line(
        {"thread", probe::Handle(GetFocus()), probe::Handle(GetActiveWindow()), probe::Handle(GetCapture()),
         probe::Handle(info.hwndMenuOwner),
         probe::Flags({{(info.flags & GUI_INMENUMODE) != 0, "menumode"},
                       {(info.flags & GUI_POPUPMENUMODE) != 0, "popupmenumode"},
                       {(info.flags & GUI_SYSTEMMENUMODE) != 0, "systemmenumode"},
                       {(info.flags & GUI_INMOVESIZE) != 0, "movesize"},
                       {(info.flags & GUI_CARETBLINKING) != 0, "caretblinking"}}),
         probe::Handle(info.hwndCaret), info.hwndCaret ? probe::Rect(info.rcCaret) : "-"});
}

void Answer(HWND window, HWND replyTo, LPARAM request) {
    std::string text;
    switch (request) {
    case probe::kMenu: text = Menu(window); break;
    case probe::kFonts: text = Fonts(window); break;
    case probe::kIcon: text = Icon(window); break;
    case probe::kThreadGui: text = ThreadGui(); break;
    default: return;
    }
    COPYDATASTRUCT data{static_cast<ULONG_PTR>(request), static_cast<DWORD>(text.size()), text.data()};
    SendMessageW(replyTo, WM_COPYDATA, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(&data));
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeCallWndProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == RequestMessage()) Answer(call->hwnd, reinterpret_cast<HWND>(call->wParam), call->lParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

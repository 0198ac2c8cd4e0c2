#include "Win32Form.h"

#include <dwmapi.h>

#include <algorithm>
#include <cwctype>

#include "Exception.h"
#include "LoopEvents.h"
#include "ScreenDensity.h"
#include "WidgetSet.h"
#include "Win32BufferedPaint.h"
#include "Win32Control.h"
#include "Win32Cursor.h"
#include "Win32FormAccessible.h"
#include "Win32Menu.h"
#include "Win32Pixels.h"
#include "Win32Text.h"
#include "Win32WindowedControl.h"
#include "Win32Windows.h"

namespace {
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The application destroys its forms before the program ends: the list is empty by then.
std::vector<Win32Form*>& Forms() {
    static std::vector<Win32Form*> forms;
    return forms;
}

// Until the program names it, the class is the program's name with a capital letter.
std::wstring& ClassName() {
    static std::wstring name = [] {
        std::wstring program = Widen(widget_set::ProgramName());
        if (!program.empty()) program[0] = static_cast<wchar_t>(towupper(program[0]));
        return program;
    }();
    return name;
}

const wchar_t* StandardCursor(TCursor cursor) {
    switch (cursor) {
    case crCross: return IDC_CROSS;
    case crIBeam: return IDC_IBEAM;
    case crHelp: return IDC_HELP;
    default: return IDC_ARROW;
    }
}

// The executable's first icon group, the one Explorer shows for it (null where it has none, as a
// test's executable). A number is named "#number", as resources take it.
const wchar_t* ProgramIcon() {
    static const std::wstring icon = [] {
        std::wstring first;
        EnumResourceNamesW(
            ModuleInstance(), RT_GROUP_ICON,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
                *reinterpret_cast<std::wstring*>(found) =
                    IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
                return FALSE;
            },
            reinterpret_cast<LONG_PTR>(&first));
        return first;
    }();
    return icon.empty() ? nullptr : icon.c_str();
}

// The density a form is drawn at on a monitor of `dpi`: within what forms are drawn at.
int FormDensity(UINT dpi) { return std::clamp(static_cast<int>(dpi), LeastPixelsPerInch, GreatestPixelsPerInch); }

void TellWindowHidden() {
    if (LoopEvents* events = LoopListener()) events->FormHidden();
}
}  // namespace

Win32Form::Win32Form(FormPeerEvents& events) : events_(events) {
    ground_.Set(color_);
    const wchar_t* className = OwnWindowClass(ClassName().c_str(), Procedure);
    window_ = CreateWindowExW(
        0, className, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, nullptr, nullptr, ModuleInstance(), nullptr);
    if (!window_) throw Exception("Окно не создаётся: у Windows нет рабочего стола для него");
    Forms().push_back(this);
}

Win32Form::~Win32Form() {
    std::erase(Forms(), this);
    for (Win32Control* control : controls_) control->JoinForm(nullptr);
    // A reader may hold the tree on: from now on it answers that the form has gone.
    if (accessible_) {
        accessible_->Forget();
        accessible_->Release();
    }
    if (menu_) {
        ::SetMenu(window_, nullptr);
        menu_->AttachTo(nullptr);
    }
    DestroyWindow(window_);
    for (const HICON icon : {bigIcon_, smallIcon_})
        if (icon) DestroyIcon(icon);
}

Win32Form& Win32Form::Of(FormPeer& peer) { return dynamic_cast<Win32Form&>(peer); }

Win32Form* Win32Form::Of(HWND window) {
    if (!window) return nullptr;
    const auto found =
        std::find_if(Forms().begin(), Forms().end(), [window](Win32Form* f) { return f->window_ == window; });
    return found == Forms().end() ? nullptr : *found;
}

void Win32Form::SetClassName(const std::wstring& name) { ClassName() = name; }

void Win32Form::SetCaption(const std::string& caption) { SetWindowTextW(window_, Widen(caption).c_str()); }

void Win32Form::SetColor(TColor color) {
    color_ = color;
    ground_.Set(color);
    // A picture with transparency is blended over the form's colour.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Form::SetIcon(const TPicture& icon) {
    icon_ = &icon;
    LoadIcons(icon);
}

// The program's own icon at the sizes of the window's density, else the form's picture at them.
void Win32Form::LoadIcons(const TPicture& picture) {
    const UINT dpi = GetDpiForWindow(window_);
    HICON icons[2] = {};
    const int sizes[2] = {GetSystemMetricsForDpi(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CXSMICON, dpi)};
    for (int i = 0; i < 2; ++i) {
        if (const wchar_t* program = ProgramIcon())
            icons[i] = static_cast<HICON>(LoadImageW(ModuleInstance(), program, IMAGE_ICON, sizes[i], sizes[i], 0));
        if (!icons[i] && !picture.Empty()) icons[i] = IconOf(picture.Scaled(sizes[i], sizes[i]), false);
    }
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons[0]));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons[1]));
    for (const HICON old : {bigIcon_, smallIcon_})
        if (old) DestroyIcon(old);
    bigIcon_ = icons[0];
    smallIcon_ = icons[1];
}

// Where the system tells the visible frame (DWMWA_EXTENDED_FRAME_BOUNDS); where it does not (Wine),
// the window's rectangle is the frame.
POINT Win32Form::FrameOffset() const {
    RECT window{}, frame{};
    if (!IsWindowVisible(window_) || !GetWindowRect(window_, &window) ||
        FAILED(DwmGetWindowAttribute(window_, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)))
        return {0, 0};
    return {frame.left - window.left, frame.top - window.top};
}

ScreenPoint Win32Form::FrameCorner() const {
    if (positioned_ && !IsWindowVisible(window_)) return corner_;
    RECT r{};
    GetWindowRect(window_, &r);
    const POINT offset = FrameOffset();
    return {r.left + offset.x, r.top + offset.y};
}

void Win32Form::MoveFrameTo(int left, int top) {
    positioned_ = true;
    corner_ = {left, top};
    PlaceFrame();
}

void Win32Form::PlaceFrame() {
    const POINT offset = FrameOffset();
    SetWindowPos(
        window_, nullptr, corner_.x - offset.x, corner_.y - offset.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::SetClientSize(int width, int height) {
    clientWidth_ = std::max(width, 1);
    clientHeight_ = std::max(height, 1);
    Fit();
}

// The form keeps the area inside the frame, bar and client area together, as its design has it:
// Windows' bar takes the rows it draws at the window's density (two on a window too narrow for
// its items on one), and the client area below it the rest. The outer size is the area asked and
// the frame round it: as Windows reckons the frame for the window's style and density, and where the
// window then has another (a window manager's under Wine), as the window has it, whatever the size.
void Win32Form::Fit() {
    if (IsIconic(window_) || IsZoomed(window_)) return;
    const int inside = clientHeight_ + barHeight_;
    RECT outer{0, 0, clientWidth_, inside};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), GetDpiForWindow(window_));
    fitting_ = true;
    Resize(outer.right - outer.left, outer.bottom - outer.top);
    RECT window{}, client{};
    GetWindowRect(window_, &window);
    GetClientRect(window_, &client);
    const int width = clientWidth_ + (window.right - window.left - client.right);
    const int height = inside + (window.bottom - window.top - client.bottom - BarRows());
    if (width != window.right - window.left || height != window.bottom - window.top) {
        Resize(width, height);
        GetClientRect(window_, &client);
    }
    fitting_ = false;
    // Smaller than Windows lets a window be, the area is larger than asked: the form hears how large.
    const int below = CountedBelowBar(client.bottom);
    if (client.right != clientWidth_ || below != clientHeight_) events_.ClientResized(client.right, below);
}

void Win32Form::Resize(int width, int height) {
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Form::BarRows() const {
    if (!GetMenu(window_)) return 0;
    MENUBARINFO bar{};
    bar.cbSize = sizeof bar;
    if (!GetMenuBarInfo(window_, OBJID_MENU, 0, &bar)) return 0;
    return bar.rcBar.bottom - bar.rcBar.top;
}

int Win32Form::CountedBelowBar(int clientRows) const { return clientRows + BarRows() - barHeight_; }

void Win32Form::SetMenu(MenuPeer* menu, int barHeight) {
    if (menu_) menu_->AttachTo(nullptr);
    menu_ = menu ? &Win32Menu::Of(*menu) : nullptr;
    barHeight_ = menu_ ? barHeight : 0;
    ::SetMenu(window_, menu_ ? menu_->Bar() : nullptr);
    if (menu_) menu_->AttachTo(window_);
    Fit();
}

void Win32Form::InsertControl(ControlPeer& peer, int index) {
    Win32Control& control = Win32Control::Of(peer);
    controls_.insert(controls_.begin() + std::clamp(index, 0, static_cast<int>(controls_.size())), &control);
    control.JoinForm(this);
    // The controls' windows are made when the form is first shown, all in one go.
    if (auto* windowed = dynamic_cast<Win32WindowedControl*>(&control); windowed && everShown_) {
        RealiseControls();
        windowed->ApplyBounds();
    }
}

void Win32Form::RemoveControl(ControlPeer& peer) {
    Win32Control& control = Win32Control::Of(peer);
    Forget(control);
    control.JoinForm(nullptr);
}

void Win32Form::Forget(const Win32Control& control) {
    std::erase(controls_, &control);
    if (focused_ && focused_ == control.Window()) focused_ = nullptr;
    Invalidate(control.Bounds());
}

// Windows puts a new child at the bottom: made from the top down, the windows stand in their order,
// at the places and sizes they were given meanwhile. One made before (asked for its window) and moved
// here stands anywhere: then they are all put in order.
void Win32Form::RealiseControls() {
    everShown_ = true;
    bool moved = false;
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
        if (auto* windowed = dynamic_cast<Win32WindowedControl*>(*control)) moved = !windowed->Realise() || moved;
    if (moved)
        for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
            if (const HWND child = (*control)->Window())
                SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Form::Invalidate(const RECT& area) const {
    if (!IsRectEmpty(&area) && IsWindowVisible(window_)) InvalidateRect(window_, &area, FALSE);
}

// The ground, then the graphic controls from the bottom of the z-order up (the windows above them
// draw themselves), then again the letters of those that a frame lies on.
void Win32Form::Paint() const {
    const BufferedPaint paint(window_);
    const HDC dc = paint.Dc();
    if (!dc) return;
    FillRect(dc, &paint.Area(), ground_.Handle());
    RECT overlap{};
    const auto shows = [&paint, &overlap](const Win32Control* control) {
        return control->Visible() && !control->Window() && IntersectRect(&overlap, &control->Bounds(), &paint.Area());
    };
    for (const Win32Control* control : controls_)
        if (shows(control)) control->Paint(dc);
    for (auto below = controls_.begin(); below != controls_.end(); ++below) {
        if (!shows(*below)) continue;
        const bool underDecoration = std::any_of(below + 1, controls_.end(), [&](const Win32Control* above) {
            return above->IsDecoration() && above->Visible() &&
                   IntersectRect(&overlap, &above->Bounds(), &(*below)->Bounds());
        });
        if (underDecoration) (*below)->PaintLetters(dc);
    }
}

Win32FormAccessible& Win32Form::AccessibilityTree() {
    if (!accessible_) accessible_ = new Win32FormAccessible(*this);
    return *accessible_;
}

// crDefault leaves a control's window its own cursor (the entry box's I-beam) and gives the form
// the arrow.
void Win32Form::ShowCursor(TCursor cursor, const CursorPeer* drawn) {
    if (drawn)
        cursor_ = Win32Cursor::Of(*drawn);
    else
        cursor_ = cursor == crDefault ? nullptr : LoadCursorW(nullptr, StandardCursor(cursor));
}

// Which cursor the pointer shows over the client area, the form says (it asks the control there).
bool Win32Form::SetCursorFor(HWND over) {
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(window_, &at);
    Guarded([this, at] {
        events_.PointerMovedTo(at.x, at.y);
        return 0;
    });
    if (cursor_) {
        SetCursor(cursor_);
        return true;
    }
    if (over != window_) return false;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return true;
}

void Win32Form::Show() {
    // The first window the program shows comes up as whoever started it asked (minimised, say).
    static bool first = true;
    Guarded([this] {
        events_.DensityChanged(FormDensity(GetDpiForWindow(window_)));
        return 0;
    });
    if (!everShown_) RealiseControls();
    for (Win32Control* control : controls_)
        if (auto* windowed = dynamic_cast<Win32WindowedControl*>(control)) windowed->ApplyBounds();
    ShowWindow(window_, first ? SW_SHOWDEFAULT : SW_SHOW);
    first = false;
    if (positioned_) PlaceFrame();
    UpdateWindow(window_);
    RaiseKeptError();
}

void Win32Form::Hide() { ShowWindow(window_, SW_HIDE); }

bool Win32Form::Visible() const { return IsWindowVisible(window_) != FALSE; }

bool Win32Form::Showing() const { return Visible() && !IsIconic(window_); }

AccessibleRect Win32Form::ScreenExtents() const {
    RECT r{};
    GetClientRect(window_, &r);
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Deactivated, the form keeps the control that had the keyboard; activated, it gives it back.
void Win32Form::Activated(WPARAM wParam) {
    const bool active = LOWORD(wParam) != WA_INACTIVE;
    if (!active) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focused_ = focus;
    } else if (!HIWORD(wParam)) {
        if (focused_ && IsChild(window_, focused_) && IsWindowVisible(focused_) && IsWindowEnabled(focused_))
            SetFocus(focused_);
        else
            SetFocus(window_);
    }
    events_.ActiveChanged(active);
}

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Form* form = Of(window);
    return form ? form->Receive(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;  // the paint draws the ground with the controls, in one copy
    case WM_PAINT:
        Paint();
        if (!drawn_) {
            drawn_ = true;
            PostMessageW(window_, kDrawnMessage, 0, 0);  // once the entry has drawn itself too
        }
        return 0;
    case kDrawnMessage:
        return Guarded([this] {
            events_.Drawn();
            return 0;
        });
    case WM_CTLCOLOREDIT:
        if (LRESULT brush = 0; AnswerControlMessage(message, wParam, lParam, brush)) return brush;
        break;
    case WM_COMMAND:
        if (LRESULT result = 0; AnswerControlMessage(message, wParam, lParam, result)) return result;
        return Guarded([this, wParam, lParam] {
            if (!lParam && HIWORD(wParam) == 0 && menu_) menu_->Command(LOWORD(wParam));
            return 0;
        });
    case WM_MENUSELECT:
        return Guarded([this, wParam, lParam] {
            if (menu_) menu_->Selected(wParam, lParam);
            return 0;
        });
    case kBarChangedMessage: Fit(); return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
        if (wParam == 0 && menu_) return Guarded([this, message, lParam] { return menu_->OwnerDraw(message, lParam); });
        break;
    case WM_GETOBJECT:
        // Screen readers ask for the client area; whatever else Windows answers.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT)
            if (const LRESULT object = AccessibilityTree().Answer(wParam)) return object;
        break;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && SetCursorFor(reinterpret_cast<HWND>(wParam))) return TRUE;
        break;
    case WM_ACTIVATE:
        return Guarded([this, wParam] {
            Activated(wParam);
            return 0;
        });
    case WM_SETFOCUS:
        // Restored from the task bar, the window is still minimised here, when no control can take
        // the keyboard: a moment later.
        PostMessageW(window_, kFocusBackMessage, 0, 0);
        return 0;
    case kFocusBackMessage:
        if (GetFocus() == window_ && focused_ && IsChild(window_, focused_) && IsWindowVisible(focused_))
            SetFocus(focused_);
        return 0;
    case WM_CLOSE:
        return Guarded([this] {
            events_.CloseRequested();
            return 0;
        });
    case WM_SIZE:
        return Guarded([this, wParam, lParam] {
            if (wParam == SIZE_MINIMIZED)
                TellWindowHidden();
            else if (!fitting_)
                events_.ClientResized(LOWORD(lParam), CountedBelowBar(HIWORD(lParam)));
            return 0;
        });
    case WM_SHOWWINDOW:
        if (!wParam)
            Guarded([] {
                TellWindowHidden();
                return 0;
            });
        break;
    case WM_DPICHANGED:
        // As large as the form now asks at the new density, where Windows suggests.
        return Guarded([this, wParam, lParam] {
            const RECT suggested = *reinterpret_cast<const RECT*>(lParam);
            events_.DensityChanged(FormDensity(HIWORD(wParam)));
            Fit();
            // Its corner where Windows suggests; the form scales its own place as it scales a layout's.
            SetWindowPos(
                window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (icon_) LoadIcons(*icon_);
            return 0;
        });
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

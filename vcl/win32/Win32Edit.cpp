/*
 * Runs a single-line EDIT control as an entry box and reports the user's edits to its
 * EditPeerEvents. Text set before the window exists waits in text_ until Created puts it in.
 * Created also installs Subclass, which adds Alt+Backspace undo, answers readers with the entry's
 * own object, and reports focus and caret moves. settingText_ marks text the program sets, so
 * EN_CHANGE reports only the user's edits.
 */
#include "Win32Edit.h"

#include "Win32EntryAccessible.h"
#include "Win32Oleacc.h"
#include "Win32Text.h"
#include "Win32Windows.h"

namespace {
// The EDIT class's own procedure, which the subclass passes every message on to.
WNDPROC editProcedure = nullptr;

// The messages after which the caret may have moved: keys, the mouse, and the edits of the
// control's own context menu.
bool MayMoveCaret(UINT message) {
    // For example, WM_KEYDOWN and WM_LBUTTONUP fall within the ranges; WM_CUT, WM_PASTE, WM_CLEAR
    // and both undo messages are named one by one.
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           message == WM_CUT || message == WM_PASTE || message == WM_CLEAR || message == WM_UNDO || message == EM_UNDO;
}
}  // namespace

// Tab stop, left-aligned text, sideways scrolling beyond the box's width, and a sunken client
// edge.
Win32Edit::Win32Edit(EditPeerEvents& events)
    : Win32Peer(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), events_(events) {
    ground_.Set(clWindow);
    // There is no window yet, so only the handle and text colour are stored; Created hands the
    // font to the window.
    Win32Edit::SetFont(TFont{});
}

Win32Edit::~Win32Edit() {
    // Puts back the EDIT procedure, so Subclass no longer handles the window's messages.
    if (Window()) SetWindowLongPtrW(Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
    // Readers may still hold the object: Forget cuts it loose from this control before the maker's
    // reference is dropped.
    if (accessible_) {
        accessible_->Forget();
        accessible_->Release();
    }
}

IAccessible* Win32Edit::AccessibleObject() const {
    // Made when a reader first asks; the method is const, so the pointer is mutable.
    if (!accessible_) accessible_ = new Win32EntryAccessible(const_cast<Win32Edit&>(*this));
    return accessible_;
}

void Win32Edit::Created() {
    const auto previous = SetWindowLongPtrW(Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass));
    // The first subclassed edit's previous procedure is the EDIT class procedure, which every edit
    // shares afterwards.
    if (!editProcedure) editProcedure = reinterpret_cast<WNDPROC>(previous);
    SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->handle), FALSE);
    // Text waiting from SetText goes into the window now, under settingText_ so no edit is
    // reported.
    if (text_.empty()) return;
    settingText_ = true;
    SetWindowTextW(Window(), text_.c_str());
    settingText_ = false;
    text_.clear();
}

LRESULT CALLBACK Win32Edit::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* edit = dynamic_cast<Win32Edit*>(Win32WindowedControl::Of(window));
    // A window with no Win32Edit gets the EDIT behaviour alone.
    if (!edit) return CallWindowProcW(editProcedure, window, message, wParam, lParam);
    // Alt+Backspace undoes, as Ctrl+Z does (Windows' own edit boxes do it; Wine's do not); its
    // character is no menu key.
    const bool altBackspace = wParam == VK_BACK && (HIWORD(lParam) & KF_ALTDOWN);
    // KF_ALTDOWN is the Alt flag in the high word of the key message's lParam.
    if (message == WM_SYSKEYDOWN && altBackspace) {
        edit->Undo();
        return 0;
    }
    if (message == WM_SYSCHAR && altBackspace) return 0;
    // If AnswerWithObject gives zero, the EDIT procedure answers with Windows' own object.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT)
        if (const LRESULT object = AnswerWithObject(edit->AccessibleObject(), wParam)) return object;
    if (message == WM_SETFOCUS) {
        // EDIT takes the focus first; the box hears of it only afterwards.
        const LRESULT result = CallWindowProcW(editProcedure, window, message, wParam, lParam);
        return Guarded([edit, result] {
            edit->events_.FocusTaken();
            return result;
        });
    }
    if (MayMoveCaret(message)) {
        // CaretMoved is sent only when the packed selection differs after EDIT has handled the
        // message.
        const DWORD before = edit->Selection();
        const LRESULT result = CallWindowProcW(editProcedure, window, message, wParam, lParam);
        if (edit->Selection() != before)
            Guarded([edit] {
                edit->events_.CaretMoved();
                return 0;
            });
        return result;
    }
    return CallWindowProcW(editProcedure, window, message, wParam, lParam);
}

void Win32Edit::SetText(const std::string& text) {
    if (!Window()) {
        text_ = Widen(text);
        return;
    }
    // EN_CHANGE arrives during SetWindowTextW while settingText_ is true, so Notified ignores it.
    // Emptying the undo buffer keeps Undo from going back past the program's text.
    settingText_ = true;
    SetWindowTextW(Handle(), Widen(text).c_str());
    settingText_ = false;
    SendMessageW(Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
}

std::wstring Win32Edit::WideText() const {
    if (!Window()) return text_;
    // One more unit for the terminating null; the string is then cut to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string Win32Edit::Text() const { return Narrow(WideText()); }

// EM_GETSEL packs the selection's start into the low word and its end into the high word.
DWORD Win32Edit::Selection() const { return static_cast<DWORD>(SendMessageW(Handle(), EM_GETSEL, 0, 0)); }

// EM_GETSEL gives both ends of the selection in UTF-16 units; the caret stands at the end the
// user moved, which is where the system's caret is drawn.
int Win32Edit::Caret() const {
    const DWORD selection = Selection();
    const int start = LOWORD(selection), end = HIWORD(selection);
    int caret = end;
    POINT at{};
    // For example, after Shift+Left three times from unit 5, the selection is 2..5, and the
    // caret's x equals the x of unit 2, so the caret is 2.
    if (start != end && Focused() && GetCaretPos(&at)) {
        const LRESULT startAt = SendMessageW(Handle(), EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
        // EM_POSFROMCHAR gives -1 for no position; otherwise x is the signed low word.
        if (startAt != -1 && static_cast<short>(LOWORD(startAt)) == at.x) caret = start;
    }
    // The caret's UTF-16 position is turned into a count of characters by CharactersIn.
    return CharactersIn(WideText(), caret);
}

void Win32Edit::SetColor(TColor color) {
    ground_.Set(color);
    Redraw();
}

void Win32Edit::SetFont(const TFont& font) {
    textColor_ = ColorRefOf(font.Color);
    FontHandle handle = FontOf(font);
    // The same font needs no WM_SETFONT, but a new text colour still calls for a redraw.
    if (handle == font_) return Redraw();  // the same font: its colour alone may have changed
    font_ = std::move(handle);
    if (Window()) SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->handle), TRUE);
}

// Start 0 and end -1 select the whole text.
void Win32Edit::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }
bool Win32Edit::CanUndo() const { return SendMessageW(Handle(), EM_CANUNDO, 0, 0) != 0; }
void Win32Edit::Undo() { SendMessageW(Handle(), EM_UNDO, 0, 0); }
void Win32Edit::CutToClipboard() { SendMessageW(Handle(), WM_CUT, 0, 0); }
void Win32Edit::CopyToClipboard() { SendMessageW(Handle(), WM_COPY, 0, 0); }
void Win32Edit::PasteFromClipboard() { SendMessageW(Handle(), WM_PASTE, 0, 0); }
void Win32Edit::ClearSelection() { SendMessageW(Handle(), WM_CLEAR, 0, 0); }

void Win32Edit::SetFocus() { ::SetFocus(Handle()); }
bool Win32Edit::Focused() const { return Window() && GetFocus() == Window(); }

// Sets the text and background colours on dc and returns the brush for the rest of the box's
// ground.
HBRUSH Win32Edit::PaintColors(HDC dc) {
    SetTextColor(dc, textColor_);
    SetBkColor(dc, ground_.Color());
    return ground_.Handle();
}

void Win32Edit::Notified(WORD code) {
    // Only edits the user makes reach TextEdited.
    if (code == EN_CHANGE && !settingText_) events_.TextEdited();
}

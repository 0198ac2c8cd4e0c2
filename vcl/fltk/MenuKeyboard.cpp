#include "MenuKeyboard.h"

#include <FL/Fl.H>

#include "FltkInternals.h"
#include "MenuBarWidget.h"
#include "WindowManager.h"

MenuKeyboard* MenuKeyboard::engaged_ = nullptr;

namespace {
bool IsAlt(int key) { return key == FL_Alt_L || key == FL_Alt_R; }

bool IsF10Alone() { return Fl::event_key() == FL_F + 10 && !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META); }
}  // namespace

MenuKeyboard::~MenuKeyboard() {
    if (engaged_ == this) engaged_ = nullptr;
}

bool MenuKeyboard::Observe(int event, Fl_Window* window) {
    if (listOpen_) return InList(event, window);
    if (engaged_ == this) return InBar(event, window);
    return Outside(event);
}

bool MenuKeyboard::Outside(int event) {
    switch (event) {
    case FL_KEYBOARD:
        // Another window has the keyboard: an open menu, or a modal dialog.
        if (Fl::grab() || Fl::modal() || bar_.TitleCount() == 0) {
            altAlone_ = false;
            return false;
        }
        altAlone_ = IsAlt(Fl::event_key()) && !Fl::event_state(FL_SHIFT | FL_CTRL | FL_META);
        if (!IsF10Alone()) return false;
        Enter();
        return true;
    case FL_KEYUP:
        if (!IsAlt(Fl::event_key()) || !altAlone_) return false;
        altAlone_ = false;
        Enter();
        return true;
    // The mouse in use, or taken by the window manager (Alt and a drag move windows there), and the
    // focus gone: Alt was no key of its own.
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOUSEWHEEL:
    case FL_LEAVE:
    case FL_UNFOCUS: altAlone_ = false; return false;
    default: return false;
    }
}

bool MenuKeyboard::InBar(int event, Fl_Window* window) {
    switch (event) {
    case FL_KEYBOARD: {
        const int key = Fl::event_key();
        altAlone_ = IsAlt(key);
        switch (key) {
        case FL_Left: Move(-1); break;
        case FL_Right: Move(1); break;
        case FL_Down:
            if (bar_.Title(bar_.Highlighted())->submenu()) Drop();
            break;
        case FL_Enter:
        case FL_KP_Enter:
        case ' ': Act(); break;
        case FL_Escape: Leave(); break;
        default:
            if (IsF10Alone()) Leave();
            break;  // no item has an access key: other keys do nothing
        }
        return true;
    }
    case FL_KEYUP:
        if (IsAlt(Fl::event_key()) && altAlone_) Leave();
        return true;
    case FL_PUSH: Leave(); return false;
    case FL_UNFOCUS:
        // The keyboard's grab by an open list takes the focus from the window and gives it back;
        // only another window taking it leaves the bar.
        if (window == bar_.window() && !HoldsInputFocus(*window)) Leave();
        return false;
    case FL_HIDE:
        if (window == bar_.window()) Leave();
        return false;
    default: return false;
    }
}

bool MenuKeyboard::InList(int event, Fl_Window* window) {
    // Up, Down, Enter, Escape and the mouse are the list's own, FLTK's.
    switch (event) {
    case FL_KEYBOARD:
        altAlone_ = IsAlt(Fl::event_key());
        if (Fl::event_key() == FL_Left) return CloseList(Closing::MoveLeft, window);
        if (Fl::event_key() == FL_Right) return CloseList(Closing::MoveRight, window);
        if (IsF10Alone()) return CloseList(Closing::Leave, window);
        if (Fl::event_key() == FL_Escape) closing_ = Closing::Stay;
        return altAlone_;
    case FL_KEYUP:
        if (IsAlt(Fl::event_key()) && altAlone_) return CloseList(Closing::Leave, window);
        return false;
    default: return false;
    }
}

void MenuKeyboard::Enter() {
    engaged_ = this;
    bar_.Highlight(0);
}

void MenuKeyboard::Leave() {
    if (engaged_ == this) engaged_ = nullptr;
    altAlone_ = false;
    bar_.Highlight(-1);
}

void MenuKeyboard::Move(int step) {
    const int count = bar_.TitleCount();
    bar_.Highlight((bar_.Highlighted() + step + count) % count);
}

void MenuKeyboard::Act() {
    const Fl_Menu_Item* item = bar_.Title(bar_.Highlighted());
    if (item->submenu()) {
        Drop();
        return;
    }
    // The bar is left before the item acts, as after a click: an error box it opens, or the
    // window it closes, finds the keyboard as it always does.
    Leave();
    bar_.picked(item);
}

void MenuKeyboard::Drop() {
    listOpen_ = true;
    closing_ = Closing::Leave;  // unless a key closes it: a click elsewhere leaves the bar
    const Fl_Menu_Item* chosen = bar_.DropDown(bar_.Highlighted());
    listOpen_ = false;
    if (chosen) {
        Leave();
        bar_.picked(chosen);
        return;
    }
    switch (closing_) {
    case Closing::MoveLeft: Move(-1); break;
    case Closing::MoveRight: Move(1); break;
    case Closing::Leave: Leave(); break;
    case Closing::Stay: break;
    }
}

// FLTK's list closes on Escape only: the key that closes it otherwise reaches it as Escape.
bool MenuKeyboard::CloseList(Closing closing, Fl_Window* window) {
    closing_ = closing;
    SendAsEscape(window);
    return true;
}

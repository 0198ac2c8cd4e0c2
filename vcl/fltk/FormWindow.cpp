/*
 * Wraps a double-buffered FLTK window so that the owner hears of pointer moves, Tab left unused,
 * close requests, resizes and redraws. In each override the base class acts first, then the owner
 * is told.
 */
#include "FormWindow.h"

#include <FL/Fl.H>

namespace {
void CloseRequested(Fl_Widget*, void* owner) {
    // FLTK runs a window's callback when Escape comes as a shortcut; returning here leaves the
    // frame's close control as the only way to close the form.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<FormWindowOwner*>(owner)->CloseRequested();
}
}  // namespace

FormWindow::FormWindow(FormWindowOwner& owner, int x, int y, int w, int h)
    : Fl_Double_Window(x, y, w, h), owner_(owner) {
    end();
    callback(CloseRequested, &owner_);
}

int FormWindow::handle(int event) {
    const int handled = Fl_Double_Window::handle(event);
    if (event == FL_ENTER || event == FL_MOVE) {
        owner_.PointerMovedTo(Fl::event_x(), Fl::event_y());
        return 1;
    }
    // Tab goes to the owner only when no child widget took it, and only without Ctrl, Alt or Meta.
    if (!handled && event == FL_KEYBOARD && Fl::event_key() == FL_Tab && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
        owner_.TabPressed();
        return 1;
    }
    return handled;
}

void FormWindow::resize(int x, int y, int w, int h) {
    Fl_Double_Window::resize(x, y, w, h);
    owner_.Resized(w, h);
}

void FormWindow::draw() {
    Fl_Double_Window::draw();
    owner_.Drawn();
}

#pragma once

#include <FL/Fl_Double_Window.H>

#include "FormWindowOwner.h"

// The FLTK window of a form. It tells its owner where the pointer moves (FLTK has one cursor per
// window, so the form shows the cursor of the topmost control under the mouse), when it is resized
// and when Tab goes unused; and it closes through its owner (the frame's close control), but not on
// Escape, which a toolkit window ignores.
class FormWindow : public Fl_Double_Window {
public:
    FormWindow(FormWindowOwner& owner, int x, int y, int w, int h);

    FormWindowOwner& Owner() const { return owner_; }
    // Where the window's own area will be once the window manager has moved it, asked for without
    // FLTK: FLTK keeps it until the X server reports where it is.
    void ExpectAt(int x, int y) {
        Fl_Widget::x(x);
        Fl_Widget::y(y);
    }

    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;
    void draw() override;

private:
    FormWindowOwner& owner_;
};

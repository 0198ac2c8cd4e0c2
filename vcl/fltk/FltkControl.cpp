#include "FltkControl.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

FltkControl::FltkControl(std::unique_ptr<Fl_Widget> widget) : widget_(std::move(widget)) {
    // FLTK puts a new widget in the group being built, if any: a control is in no window until its
    // form inserts it.
    if (widget_->parent()) widget_->parent()->remove(widget_.get());
}

FltkControl::~FltkControl() {
    if (widget_->parent()) widget_->parent()->remove(widget_.get());
}

FltkControl& FltkControl::Of(ControlPeer& peer) { return dynamic_cast<FltkControl&>(peer); }

void FltkControl::SetClientOrigin(int top) {
    origin_ = top;
    Place(left_, top_, width_, height_);
}

void FltkControl::Place(int left, int top, int width, int height) {
    Damage();  // where it was
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->resize(left, top + origin_, width, height);
    // A window keeps its widgets' places when it is resized by what it last recorded.
    if (Fl_Group* parent = widget_->parent()) parent->init_sizes();
    Redraw();
}

void FltkControl::Show(bool visible) {
    if (visible) {
        widget_->show();
    } else {
        widget_->hide();
        Damage();
    }
}

// FLTK places a shown top-level window by its client area on the screen, and a widget in it.
AccessibleRect FltkControl::Extents() const {
    const Fl_Window* window = widget_->window();
    const int x = window ? window->x() : 0, y = window ? window->y() : 0;
    return {x + widget_->x(), y + widget_->y(), widget_->w(), widget_->h()};
}

void FltkControl::Redraw() {
    Fl_Window* window = widget_->window();
    if (window && window->shown() && window->visible()) widget_->redraw();
}

void FltkControl::Damage() {
    Fl_Window* window = widget_->window();
    if (window && window->shown() && window->visible())
        window->damage(FL_DAMAGE_ALL, widget_->x(), widget_->y(), widget_->w(), widget_->h());
}

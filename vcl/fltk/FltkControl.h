#pragma once

#include <FL/Fl_Widget.H>

#include <memory>

#include "Accessible.h"
#include "ControlPeer.h"

// The FLTK side of a control: a widget in its form's window. The form places it below the
// window's menu bar, where the control's client coordinates start.
class FltkControl {
public:
    explicit FltkControl(std::unique_ptr<Fl_Widget> widget);
    virtual ~FltkControl();
    FltkControl(const FltkControl&) = delete;
    FltkControl& operator=(const FltkControl&) = delete;

    // The FLTK side of a peer this widget set made.
    static FltkControl& Of(ControlPeer& peer);

    Fl_Widget& Widget() const { return *widget_; }
    // The window's row where client coordinates start: the form sets it as its menu bar comes,
    // goes or is scaled.
    void SetClientOrigin(int top);

    void Place(int left, int top, int width, int height);
    void Show(bool visible);
    AccessibleRect Extents() const;
    // Draws the widget again, where its window is on the screen.
    void Redraw();

private:
    void Damage();

    std::unique_ptr<Fl_Widget> widget_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int origin_ = 0;
};

// A peer of the kind `Peer` realised as an FLTK widget.
template <class Peer>
class FltkPeer : public Peer, public FltkControl {
public:
    using FltkControl::FltkControl;

    void SetBounds(int left, int top, int width, int height) override { Place(left, top, width, height); }
    void SetVisible(bool visible) override { Show(visible); }
    AccessibleRect ScreenExtents() const override { return Extents(); }
};

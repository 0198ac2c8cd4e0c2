#include "FltkFrame.h"

#include <FL/fl_draw.H>

#include <algorithm>

#include "FlColor.h"
#include "PaintedWidget.h"

FltkFrame::FltkFrame() : FltkPeer(std::make_unique<PaintedWidget>([this] { Paint(); })) {}

void FltkFrame::SetLowered(bool lowered) {
    lowered_ = lowered;
    Redraw();
}

void FltkFrame::SetLineWidth(int pixels) {
    lineWidth_ = pixels;
    Redraw();
}

void FltkFrame::Paint() {
    const Fl_Widget& w = Widget();
    if (w.w() <= 0 || w.h() <= 0) return;
    // Lowered: the light falls from the top left onto a dent, so the top-left edges are in shadow.
    // The bottom and right edges are drawn last and take the corners they share with the others.
    const int line = std::min({lineWidth_, w.w(), w.h()});
    fl_color(ToFlColor(lowered_ ? clBtnShadow : clBtnHighlight));
    fl_rectf(w.x(), w.y(), w.w(), line);
    fl_rectf(w.x(), w.y(), line, w.h());
    fl_color(ToFlColor(lowered_ ? clBtnHighlight : clBtnShadow));
    fl_rectf(w.x(), w.y() + w.h() - line, w.w(), line);
    fl_rectf(w.x() + w.w() - line, w.y(), line, w.h());
}

/*
 * Paints a label from its stored state: each setter stores its value and asks for a redraw, and
 * Paint, called back by the painted widget, draws the ground and caption clipped to the widget.
 * TextSize measures with the same font calls.
 */
#include "FltkLabel.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>

#include "FlColor.h"
#include "FlFont.h"
#include "PaintedWidget.h"

FltkLabel::FltkLabel() : FltkPeer(std::make_unique<PaintedWidget>([this] { Paint(); })) {}

void FltkLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    Redraw();
}

void FltkLabel::SetColor(TColor color) {
    color_ = color;
    Redraw();
}

void FltkLabel::SetFont(const TFont& font) {
    font_ = font;
    Redraw();
}

void FltkLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Redraw();
}

LabelPeer::Size FltkLabel::TextSize(const std::string& text, const TFont& font) const {
    fl_open_display();  // the window that opens a display may not be shown yet
    fl_font(ToFlFont(font), ToFlFontSize(font));
    return {static_cast<int>(std::ceil(fl_width(text.c_str()))), fl_height()};
}

void FltkLabel::Paint() {
    const Fl_Widget& w = Widget();
    fl_push_clip(w.x(), w.y(), w.w(), w.h());
    if (!transparent_) {
        fl_color(ToFlColor(color_));
        fl_rectf(w.x(), w.y(), w.w(), w.h());
    }
    if (!caption_.empty()) {
        fl_font(ToFlFont(font_), ToFlFontSize(font_));
        fl_color(ToFlColor(font_.Color));
        // fl_draw takes the baseline, so the line height less the descent puts the text's top at
        // the widget's top.
        fl_draw(caption_.c_str(), w.x(), w.y() + fl_height() - fl_descent());
    }
    fl_pop_clip();
}

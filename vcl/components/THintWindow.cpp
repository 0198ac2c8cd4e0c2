/*
 * Hint window calls all go through a peer that is made on first use at the screen's density; Hide
 * does nothing until then.
 */
#include "THintWindow.h"

#include "TScreen.h"
#include "WidgetSet.h"

HintWindowPeer& THintWindow::Peer() const {
    if (!peer_) {
        peer_ = widget_set::NewHintWindow();
        peer_->SetPixelsPerInch(TheScreen->PixelsPerInch());
    }
    return *peer_;
}

ScreenRect THintWindow::CalcHintRect(int maxWidth, const std::string& text, const TFont& font) const {
    const ScreenRect line = Peer().Measure(text, font, 0);
    // The text is measured on one line first, and measured again wrapped at maxWidth only when
    // that line is wider.
    return line.w <= maxWidth ? line : Peer().Measure(text, font, maxWidth);
}

void THintWindow::ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) {
    caption_ = text;
    Peer().ActivateHint(rect, text, font);
}

void THintWindow::Hide() {
    if (peer_) peer_->Hide();
}

#include "THintWindow.h"

#include "TScreen.h"
#include "WidgetSet.h"

HintWindowPeer& THintWindow::Peer() const {
    if (!peer_) peer_ = widget_set::NewHintWindow();
    return *peer_;
}

ScreenRect THintWindow::CalcHintRect(int maxWidth, const std::string& text, const TFont& font) const {
    return Peer().CalcHintRect(maxWidth, text, font, TheScreen->PixelsPerInch());
}

void THintWindow::ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) {
    caption_ = text;
    Peer().ActivateHint(rect, text, font, TheScreen->PixelsPerInch());
}

void THintWindow::Hide() {
    if (peer_) peer_->Hide();
}

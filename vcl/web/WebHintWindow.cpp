#include "WebHintWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "WebLabel.h"
#include "WebStyle.h"

namespace {
// The frame, and the room between it and the text (page.css, .hint), as the classic toolkit draws
// a hint.
constexpr int kInsetX = 1 + 2, kInsetY = 1 + 1;
}  // namespace

WebHintWindow::WebHintWindow() : element_("div", "hint") {
    element_.SetAttribute("class", "hint");
    element_.SetAttribute("role", "tooltip");
    element_.SetAttribute("hidden", "");
    PageElement::Body().Insert(element_, INT_MAX);
}

// Wrapped, its lines are as many as its width holds of the one line's.
ScreenRect WebHintWindow::Measure(const std::string& text, const TFont& font, int wrapWidth) const {
    const int width = static_cast<int>(std::ceil(PageElement::TextWidth(CssFont(font), text)));
    const int height = LineHeight(font);
    if (wrapWidth <= 0 || width + 2 * kInsetX <= wrapWidth) return {0, 0, width + 2 * kInsetX, height + 2 * kInsetY};
    const int textWidth = std::max(wrapWidth - 2 * kInsetX, 1);
    const int lines = (width + textWidth - 1) / textWidth + 1;  // a line more for the breaks
    return {0, 0, wrapWidth, lines * height + 2 * kInsetY};
}

void WebHintWindow::ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) {
    bounds_ = rect;
    element_.SetText(text);
    SetElementFont(element_, font);
    element_.SetStyle("left", Px(rect.x));
    element_.SetStyle("top", Px(rect.y));
    element_.SetStyle("width", Px(rect.w));
    element_.SetStyle("min-height", Px(rect.h));
    element_.RemoveAttribute("hidden");
    showing_ = true;
}

void WebHintWindow::Hide() {
    element_.SetAttribute("hidden", "");
    showing_ = false;
}

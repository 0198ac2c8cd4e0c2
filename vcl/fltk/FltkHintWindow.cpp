/*
 * Draws a hint as a black frame round a filled box with its caption wrapped inside, in a
 * borderless window made on the first ActivateHint and kept for later hints. Measure adds the same
 * insets that draw uses, so a rect it returns fits what is painted. ActivateHint stores the text
 * and font that draw reads back through its owner, then places, shows and announces the window.
 * Hide and BoundsRect answer from the window as it is now.
 */
#include "FltkHintWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "FlColor.h"
#include "FlFont.h"
#include "MulDiv.h"
#include "ScreenDensity.h"
#include "WindowManager.h"
#include "WrappedText.h"

namespace {
// The frame, and the room between it and the text, as the classic toolkit draws a hint at the
// design density; at the screen's they are as much wider as everything else.
constexpr int kFrame = 1;
constexpr int kPaddingX = 2, kPaddingY = 1;
// Each scales its width at the design density by the screen's pixels per inch over the design
// density: at twice that density the frame is 2 pixels, the inset 6 across and 4 down.
int Frame(int ppi) { return MulDiv(kFrame, ppi, DesignPixelsPerInch); }
int InsetX(int ppi) { return MulDiv(kFrame + kPaddingX, ppi, DesignPixelsPerInch); }
int InsetY(int ppi) { return MulDiv(kFrame + kPaddingY, ppi, DesignPixelsPerInch); }
// Wraps within the inset box from its top left, as Measure wrapped it.
constexpr int kAlign = FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP;

// The tooltip colours of the classic desktop scheme.
constexpr TRGB kInfoBackground{255, 255, 225};
constexpr TRGB kInfoText{0, 0, 0};

Fl_Color FlColorOf(TRGB rgb) { return fl_rgb_color(rgb.r, rgb.g, rgb.b); }
}  // namespace

class FltkHintWindow::Box : public Fl_Window {
public:
    // Starts one pixel square until ActivateHint places and sizes it; end() keeps later widgets
    // out of it, and it never takes keyboard focus.
    explicit Box(const FltkHintWindow& owner) : Fl_Window(0, 0, 1, 1), owner_(owner) {
        end();
        set_override();  // no frame, and no window manager between it and the screen
        clear_visible_focus();
    }

    void draw() override {
        const int ppi = owner_.pixelsPerInch_;
        fl_color(FL_BLACK);
        fl_rectf(0, 0, w(), h());
        fl_color(FlColorOf(kInfoBackground));
        // The black fill left showing round this inner box is the frame.
        fl_rectf(Frame(ppi), Frame(ppi), w() - 2 * Frame(ppi), h() - 2 * Frame(ppi));
        fl_font(ToFlFont(owner_.font_), ToFlFontSize(owner_.font_));
        fl_color(FlColorOf(kInfoText));
        fl_draw(owner_.caption_.c_str(), InsetX(ppi), InsetY(ppi), w() - 2 * InsetX(ppi), h() - 2 * InsetY(ppi),
                static_cast<Fl_Align>(kAlign), nullptr, 0);
    }

private:
    const FltkHintWindow& owner_;
};

FltkHintWindow::FltkHintWindow() = default;
FltkHintWindow::~FltkHintWindow() = default;

ScreenRect FltkHintWindow::Measure(const std::string& text, const TFont& font, int wrapWidth) const {
    // Font metrics need a display, so one is opened if none is open yet.
    fl_open_display();
    const int insetX = InsetX(pixelsPerInch_), insetY = InsetY(pixelsPerInch_);
    const TextSize size = MeasureWrapped(
        text.c_str(), ToFlFont(font), ToFlFontSize(font), wrapWidth > 0 ? std::max(wrapWidth - 2 * insetX, 1) : 0);
    return {0, 0, size.w + 2 * insetX, size.h + 2 * insetY};
}

void FltkHintWindow::ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) {
    caption_ = text;
    font_ = font;
    // Made once and reused; the Box reads caption_, font_ and pixelsPerInch_ from this object each
    // time it draws.
    if (!window_) window_ = std::make_unique<Box>(*this);
    window_->resize(rect.x, rect.y, rect.w, rect.h);
    window_->redraw();
    ShowDescribed(*window_, [](unsigned long xid) { DescribeTooltip(xid); });
    accessible_.Shown();
}

void FltkHintWindow::Hide() {
    if (window_) window_->hide();
    accessible_.Hidden();
}

bool FltkHintWindow::Showing() const { return window_ && window_->shown(); }

ScreenRect FltkHintWindow::BoundsRect() const {
    // A hidden or never-made window reports an empty rect.
    if (!Showing()) return {};
    return {window_->x(), window_->y(), window_->w(), window_->h()};
}

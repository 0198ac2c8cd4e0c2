#include "FltkErrorBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <optional>

#include "ErrorBoxAccessible.h"
#include "ErrorIcon.h"
#include "FlColor.h"
#include "FlFont.h"
#include "FltkForm.h"
#include "MulDiv.h"
#include "ScreenPlacement.h"
#include "WindowManager.h"
#include "WrappedText.h"

namespace {

// Pixel sizes of the box, in the proportions of the classic toolkit's message box, at a density.
struct BoxMetrics {
    int margin, iconSize, gap, textMinWidth, textMaxWidth, buttonWidth, buttonHeight;
    Fl_Fontsize fontSize;
};

BoxMetrics MetricsAt(int pixelsPerInch) {
    const auto at = [pixelsPerInch](int designed) { return MulDiv(designed, pixelsPerInch, DesignPixelsPerInch); };
    return {at(12), at(32), at(12), at(120), at(400), at(75), at(23), at(12)};
}

// The message as written. FLTK reads an '@' in a label as the start of a drawn symbol, and a
// message may quote what the user typed.
class MessageText : public Fl_Box {
public:
    using Fl_Box::Fl_Box;

    void draw() override {
        draw_box();
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        fl_draw(label(), x(), y(), w(), h(), align(), nullptr, 0);
    }
};

// Width and height the message takes when wrapped at the widest line the box allows.
TextSize MeasureMessage(const std::string& message, Fl_Font font, const BoxMetrics& m) {
    const TextSize text = MeasureWrapped(message.c_str(), font, m.fontSize, m.textMaxWidth);
    return {std::max(text.w, m.textMinWidth), std::max(text.h, m.iconSize)};
}

// Puts the box's frame in the middle of its owner's frame, as a message box opens, and keeps it on
// the owner's screen where the owner lies near an edge. The box is framed as its owner is; without
// an owner on the screen it opens in the middle of the screen.
void PlaceOverOwner(Fl_Window& box, Fl_Window* owner) {
    const bool owned = owner && owner->shown();
    const FrameExtents frame = owned ? FrameExtentsOf(*owner) : FrameExtents{};
    ScreenRect area;
    if (owned)
        Fl::screen_work_area(area.x, area.y, area.w, area.h, owner->x() + owner->w() / 2, owner->y() + owner->h() / 2);
    else
        Fl::screen_work_area(area.x, area.y, area.w, area.h);
    const ScreenRect over =
        owned ? ScreenRect{owner->x() - frame.left, owner->y() - frame.top, owner->w() + frame.left + frame.right,
                           owner->h() + frame.top + frame.bottom}
              : area;
    const ScreenRect placed =
        CentredWithin(over, box.w() + frame.left + frame.right, box.h() + frame.top + frame.bottom, area);
    box.position(placed.x + frame.left, placed.y + frame.top);
}

}  // namespace

// The box's widgets, made for one message: the window first, so that the others go into it, and go
// before it.
struct FltkErrorBox::Parts {
    Parts(const BoxMetrics& m, int boxWidth, int boxHeight, const TextSize& text)
        : window(boxWidth, boxHeight),
          icon(m.margin, m.margin, m.iconSize),
          message(m.margin + m.iconSize + m.gap, m.margin, text.w, text.h),
          ok((boxWidth - m.buttonWidth) / 2, boxHeight - m.margin - m.buttonHeight, m.buttonWidth, m.buttonHeight,
             "OK") {
        window.end();
    }

    Fl_Double_Window window;
    ErrorIcon icon;
    MessageText message;
    Fl_Return_Button ok;
    std::optional<ErrorBoxAccessible> accessible;  // outside an application's tree the box is nothing to them
};

FltkErrorBox::FltkErrorBox(ErrorBoxPeerEvents& events) : events_(events) {}

FltkErrorBox::~FltkErrorBox() {
    if (parts_ && parts_->window.shown()) Hide();
}

Fl_Window* FltkErrorBox::Window() const { return parts_ && parts_->window.shown() ? &parts_->window : nullptr; }

void FltkErrorBox::Show(const std::string& title, const std::string& message, FormPeer* owner) {
    fl_open_display();  // text metrics need the display
    // The desktop's message font, the one a form's text takes unless it says otherwise, on the
    // desktop's colour of dialogs.
    const Fl_Font font = ToFlFont(TFont{});
    const BoxMetrics m = MetricsAt(pixelsPerInch_);
    const TextSize text = MeasureMessage(message, font, m);
    const int boxWidth = m.margin + m.iconSize + m.gap + text.w + m.margin;
    const int boxHeight = m.margin + text.h + m.gap + m.buttonHeight + m.margin;

    parts_ = std::make_unique<Parts>(m, boxWidth, boxHeight, text);
    Fl_Double_Window& box = parts_->window;
    box.copy_label(title.c_str());
    box.color(ToFlColor(clBtnFace));
    box.callback(CloseRequested, this);
    parts_->message.copy_label(message.c_str());
    parts_->message.labelfont(font);
    parts_->message.labelsize(m.fontSize);
    parts_->message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    parts_->ok.labelfont(font);
    parts_->ok.labelsize(m.fontSize);
    parts_->ok.callback(CloseRequested, this);

    box.set_modal();
    Fl_Window* ownerWindow = owner && owner->Visible() ? &FltkForm::Of(*owner).Window() : nullptr;
    PlaceOverOwner(box, ownerWindow);
    const unsigned long ownerId = ownerWindow && ownerWindow->shown() ? fl_xid(ownerWindow) : 0;
    ShowDescribed(box, [ownerId](unsigned long xid) { DescribeDialog(xid, ownerId); });
    application_ = TheAccessibleApplication();
    if (!application_) return;
    ErrorBoxAccessible& accessible = parts_->accessible.emplace(box, parts_->message, parts_->ok, application_);
    application_->AddWindow(accessible);
    if (AccessibleSink* sink = AccessibilitySink()) {
        // OK has the focus as soon as the box is there, not only once the window manager has given
        // the box the keyboard: a screen reader reads the focused button with the box.
        parts_->ok.take_focus();
        sink->WindowActivated(accessible);
        sink->FocusChanged(accessible.Ok());
    }
}

void FltkErrorBox::CloseRequested(Fl_Widget*, void* box) {
    auto& self = *static_cast<FltkErrorBox*>(box);
    self.Hide();
    self.events_.Closed();
}

void FltkErrorBox::Hide() {
    parts_->window.hide();
    if (!parts_->accessible) return;
    if (AccessibleSink* sink = AccessibilitySink()) sink->WindowDeactivated(*parts_->accessible);
    application_->RemoveWindow(*parts_->accessible);
}

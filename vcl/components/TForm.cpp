/*
 * A top-level window that owns its peer, the list of controls placed on it and an optional main
 * menu, and converts outer sizes to client sizes. The control list is kept in stacking order,
 * drawn controls before windowed ones, and that order drives hit testing (last first), Tab focus
 * (cycling from the focused control) and the accessible children. All rescaling goes through
 * ScaleBy, which ReadLayout and DensityChanged call with the old and new densities. The form joins
 * the screen's list when created and leaves it when destroyed.
 */
#include "TForm.h"

#include <algorithm>

#include "ControlValues.h"
#include "Exception.h"
#include "FontProperties.h"
#include "LayoutParser.h"
#include "MulDiv.h"
#include "Reader.h"
#include "Resources.h"
#include "TApplication.h"
#include "TControl.h"
#include "TMainMenu.h"
#include "TScreen.h"
#include "WidgetSet.h"

// The peer tells the form of the user's doing through FormPeerEvents, which the form is.
TForm::TForm(TComponent* owner) : TComponent(owner), peer_(widget_set::NewForm(*this)) {
    // The peer gets the default client size and colour here because otherwise only the setters
    // pass them on.
    peer_->SetClientSize(clientWidth_, clientHeight_);
    SetColor(color_);
    TheScreen->AddForm(*this);
}

TForm::~TForm() {
    TheScreen->RemoveForm(*this);
    // Controls and the menu leave the window before the window goes.
    DestroyComponents();
}

void TForm::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    peer_->SetCaption(caption_);
}

int TForm::Left() const { return peer_->FrameCorner().x; }
int TForm::Top() const { return peer_->FrameCorner().y; }

void TForm::SetLeft(int left) { MoveFrameTo(left, Top()); }
void TForm::SetTop(int top) { MoveFrameTo(Left(), top); }

void TForm::MoveFrameTo(int left, int top) {
    // The flag records that the frame was placed explicitly; ScaleBy moves the frame only then.
    positioned_ = true;
    peer_->MoveFrameTo(left, top);
}

int TForm::MenuBarRoom() const { return menu_ ? menuBarHeight_ : 0; }

int TForm::Width() const { return clientWidth_ + 2 * FrameBorder; }
// SetWidth and SetHeight invert these, so a given outer height leaves the client area what remains
// after caption, borders and any menu bar.
int TForm::Height() const { return clientHeight_ + MenuBarRoom() + 2 * FrameBorder + CaptionHeight; }
void TForm::SetWidth(int width) { SetClientWidth(width - 2 * FrameBorder); }
void TForm::SetHeight(int height) { SetClientHeight(height - 2 * FrameBorder - CaptionHeight - MenuBarRoom()); }

int TForm::ClientWidth() const { return clientWidth_; }
int TForm::ClientHeight() const { return clientHeight_; }

void TForm::SetClientWidth(int width) {
    // A client size is kept at least 1, so an outer size smaller than the frame still leaves a
    // one-pixel client area.
    clientWidth_ = std::max(width, 1);
    peer_->SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetClientHeight(int height) {
    clientHeight_ = std::max(height, 1);
    peer_->SetClientSize(clientWidth_, clientHeight_);
}

void TForm::ClientResized(int width, int height) {
    // Sizes reported by the peer are stored without being sent back, as the peer already has them.
    clientWidth_ = width;
    clientHeight_ = height;
}

void TForm::SetColor(TColor color) {
    color_ = color;
    peer_->SetColor(color);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    for (TControl* c : controls_) c->ParentFontChanged();
}

void TForm::SetShowHint(bool show) { showHint_ = show; }

void TForm::SetIcon(TPicture icon) {
    icon_ = std::move(icon);
    peer_->SetIcon(icon_);
}

// The window keeps its outer size: the controls' area gives the bar its room.
void TForm::SetMenu(TMainMenu* menu) {
    // Example: client height 300 with no menu, then a 20-pixel bar: outer client height stays 300
    // and the client area becomes 280.
    const int outerClientHeight = clientHeight_ + MenuBarRoom();
    // The old menu is detached before the new one is attached, so it no longer points at this
    // form.
    if (menu_) menu_->SetForm(nullptr);
    menu_ = menu;
    if (menu_) menu_->SetForm(this);
    peer_->SetMenu(menu_ ? &menu_->Peer() : nullptr, menuBarHeight_);
    SetClientHeight(outerClientHeight - MenuBarRoom());
}

void TForm::ScaleBy(int m, int d) {
    const auto scaled = [m, d](int n) { return MulDiv(n, m, d); };
    if (positioned_) MoveFrameTo(scaled(Left()), scaled(Top()));
    // The client area is scaled whole, menu bar included, as the window is.
    const int outerClientHeight = std::max(scaled(clientHeight_ + MenuBarRoom()), 1);
    // The bar height scales even without a menu, so a menu set later gets the scaled height.
    menuBarHeight_ = scaled(menuBarHeight_);
    if (menu_) {
        menu_->ChangeScale(m, d);
        peer_->SetMenu(&menu_->Peer(), menuBarHeight_);
    }
    clientWidth_ = std::max(scaled(clientWidth_), 1);
    SetClientHeight(outerClientHeight - MenuBarRoom());
    if (!icon_.Empty()) SetIcon(icon_.Scaled(scaled(icon_.Width()), scaled(icon_.Height())));
    for (TControl* c : controls_) c->ChangeScale(m, d);
    TFont font = font_;
    font.Height = scaled(font.Height);
    SetFont(font);  // the controls that take the form's font take it scaled
}

// A scale the user chose holds on every monitor.
void TForm::DensityChanged(int pixelsPerInch) {
    // Nothing happens when the user chose a scale, no design density was recorded, or the density
    // is unchanged; moving 96 to 144 scales by 144/96 and stores 144, so moving back scales by
    // 96/144.
    if (TheScreen->ScaleGiven() || pixelsPerInch_ <= 0 || pixelsPerInch == pixelsPerInch_) return;
    ScaleBy(pixelsPerInch, pixelsPerInch_);
    pixelsPerInch_ = pixelsPerInch;
}

void TForm::InsertControl(TControl& control) {
    // Windowed controls lie above every drawn one; otherwise the later control lies on top.
    auto at = controls_.end();
    // A drawn control goes before the first windowed one and a windowed one at the end; the same
    // index goes to the peer so its stacking matches the list.
    if (!control.IsWindowed())
        at = std::find_if(controls_.begin(), controls_.end(), [](TControl* c) { return c->IsWindowed(); });
    const auto index = static_cast<int>(at - controls_.begin());
    controls_.insert(at, &control);
    peer_->InsertControl(control.Peer(), index);
}

void TForm::RemoveControl(TControl& control) {
    std::erase(controls_, &control);
    peer_->RemoveControl(control.Peer());
}

TControl* TForm::ControlAt(int x, int y) const {
    // Searching from the end finds the topmost visible control under the point.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const TControl& c = **it;
        if (c.Visible() && x >= c.Left() && x < c.Left() + c.Width() && y >= c.Top() && y < c.Top() + c.Height())
            return *it;
    }
    return nullptr;
}

void TForm::UpdateCursor(int x, int y) {
    // A negative y lies above the client area, where the default cursor shows.
    const TControl* control = y >= 0 ? ControlAt(x, y) : nullptr;
    const TCursor cursor = control ? control->Cursor() : crDefault;
    peer_->ShowCursor(cursor, TheScreen->DrawnCursor(cursor));
}

void TForm::Show() {
    // The flag is set only while each control prepares, so they can size their text before the
    // window appears.
    opening_ = true;
    for (TControl* c : controls_) c->DisplayReady();
    opening_ = false;
    peer_->Show();
    FocusFrom(0);
}

// The main form closing ends the program, as the toolkit has it.
void TForm::Close() {
    peer_->Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

bool TForm::Visible() const { return peer_->Visible(); }

bool TForm::Showing() const { return peer_->Showing(); }

void TForm::SelectNext() {
    const auto focused = std::find(controls_.begin(), controls_.end(), FocusedControl());
    // Example: controls [label, editA, editB] with editB focused start at 3, wrap to the label,
    // skip it as not windowed, and focus editA.
    FocusFrom(focused == controls_.end() ? 0 : static_cast<std::size_t>(focused - controls_.begin()) + 1);
}

TControl* TForm::FocusedControl() const {
    const auto focused =
        std::find_if(controls_.begin(), controls_.end(), [](const TControl* c) { return c->Peer().Focused(); });
    return focused == controls_.end() ? nullptr : *focused;
}

void TForm::FocusFrom(std::size_t start) {
    // Each control is tried at most once; with no visible windowed control the focus is left as it
    // is.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        TControl* c = controls_[(start + i) % controls_.size()];
        if (c->IsWindowed() && c->Visible()) {
            c->SetFocus();
            return;
        }
    }
}

void TForm::Drawn() {
    // OnFirstDrawn fires at most once per form.
    if (drawn_) return;
    drawn_ = true;
    if (OnFirstDrawn) OnFirstDrawn();
}

void TForm::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    AccessibleSink* sink = AccessibilitySink();
    if (!sink) return;
    if (active)
        sink->WindowActivated(*this);
    else
        sink->WindowDeactivated(*this);
}

// The owner is the accessible parent only if it is Accessible; otherwise null.
Accessible* TForm::AccessibleParent() const { return dynamic_cast<Accessible*>(Owner()); }

std::vector<Accessible*> TForm::AccessibleChildren() const {
    std::vector<Accessible*> children;
    // The menu comes first, then accessible controls in stacking order; decoration such as a bevel
    // is left out.
    if (menu_) children.push_back(menu_);
    for (TControl* c : controls_)
        if (c->IsAccessible()) children.push_back(c);
    return children;
}

unsigned TForm::States() const {
    unsigned states = AccessibleState::Enabled;
    if (Visible()) states |= AccessibleState::Visible;
    if (Showing()) states |= AccessibleState::Showing;
    if (active_) states |= AccessibleState::Active;
    return states;
}

AccessibleRect TForm::ScreenExtents() const { return peer_->ScreenExtents(); }

void TForm::ReadLayout(std::string_view resourceName) {
    const auto bytes = FindResource(resourceName);
    if (bytes.empty()) throw ELayoutError(0, std::string(resourceName), "нет описания окна");
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ReadComponent(*this, ParseLayout(text));
    const int screen = TheScreen->PixelsPerInch();
    // Scaling happens only when the layout recorded a density that differs from the screen's;
    // afterwards the stored density is the screen's, which DensityChanged then scales from.
    if (pixelsPerInch_ && pixelsPerInch_ != screen) {
        ScaleBy(screen, pixelsPerInch_);
        pixelsPerInch_ = screen;
    }
}

namespace {
// The form's own properties. PixelsPerInch, TextHeight and OldCreateOrder are the designer's
// record of how the layout was made: at 96 dpi (the density the form scales from to the
// screen's) with 13-pixel lines of text (the default font's line height at that density), and
// with the handlers in place before the layout is read (the order this form keeps). A layout made
// otherwise would need what the form does not do, and is refused.
auto OnlyInteger(int kept) {
    // Returns a property handler that accepts only the given integer and raises a layout error
    // naming the line for any other.
    return [kept](TForm&, const LayoutProperty& p, TReader&) {
        if (IntegerValue(p) != kept) throw ELayoutError(p.line, ValueWord(p.value), "недопустимое значение");
    };
}

[[maybe_unused]] const TComponentClass& formClass = []() -> const TComponentClass& {
    ClassOf<TForm, TComponent> form("TForm");
    form.Property("Left", &TForm::SetLeft, IntegerValue)
        .Property("Top", &TForm::SetTop, IntegerValue)
        .Property("Width", &TForm::SetWidth, IntegerValue)
        .Property("Height", &TForm::SetHeight, IntegerValue)
        .Property("ClientWidth", &TForm::SetClientWidth, IntegerValue)
        .Property("ClientHeight", &TForm::SetClientHeight, IntegerValue)
        .Property("Caption", &TForm::SetCaption, StringValue)
        .Property("Color", &TForm::SetColor, ColorValue)
        .Property("ShowHint", &TForm::SetShowHint, BooleanValue)
        .Property("Icon", &TForm::SetIcon, PictureValue)
        .Property("Menu",
                  [](TForm& f, const LayoutProperty& p, TReader& reader) {
                      // The reader resolves the named menu as a TMainMenu and hands it to SetMenu.
                      reader.Reference<TMainMenu>(p, "нет такого меню", [&f](TMainMenu& menu) { f.SetMenu(&menu); });
                  })
        .Property("PixelsPerInch",
                  [](TForm& f, const LayoutProperty& p, TReader& reader) {
                      OnlyInteger(DesignPixelsPerInch)(f, p, reader);
                      // Recording the design density is what lets ReadLayout scale the form to the
                      // screen afterwards.
                      f.SetPixelsPerInch(DesignPixelsPerInch);
                  })
        .Property("TextHeight", OnlyInteger(13))
        .Property("OldCreateOrder", [](TForm&, const LayoutProperty& p, TReader&) {
            // Only False is in the value table; the result is not needed, as reading it checks the
            // value.
            EnumValue<bool>(p, {{"False", false}});
        });
    AddFontProperties(form);
    return RegisterClass(form);
}();
}  // namespace

/*
 * Keeps a control's properties and forwards each change to the peer it owns, or to a virtual hook
 * (FontChanged, ColorChanged, VisibleChanged) that subclasses fill in. SetParent keeps the form's
 * control list and the parent pointer in step and pulls in the form's font. Hints and accessible
 * states combine the control's own flags with its form's, and the registration at the end lets
 * layouts set the common properties by name.
 */
#include "TControl.h"

#include "ComponentClass.h"
#include "ControlValues.h"
#include "LayoutValues.h"
#include "MulDiv.h"
#include "TApplication.h"
#include "TForm.h"

TControl::TControl(TComponent* owner, std::unique_ptr<ControlPeer> peer, AccessibleRole role)
    : TComponent(owner), peer_(std::move(peer)), role_(role) {
    peer_->DescribedBy(*this);
}

// Taking the control off its form first removes it from the form's list and peer before the
// control is gone.
TControl::~TControl() { SetParent(nullptr); }

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    peer_->SetBounds(left, top, width, height);
}

void TControl::ChangeScale(int m, int d) {
    const int left = MulDiv(left_, m, d), top = MulDiv(top_, m, d);
    // Scaling edges instead of sizes keeps touching controls touching: at 3/2, left 10 and width
    // 20 become left 15 and right edge 45, and a neighbour starting at 30 also moves to 45.
    SetBounds(left, top, MulDiv(left_ + width_, m, d) - left, MulDiv(top_ + height_, m, d) - top);
    // A font taken from the form is left alone here; the form's ScaleBy sets a scaled font that
    // reaches it through ParentFontChanged.
    if (!parentFont_) {
        font_.Height = MulDiv(font_.Height, m, d);
        FontChanged();
    }
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    peer_->SetVisible(visible);
    VisibleChanged();
    if (AccessibleSink* sink = AccessibilitySink(); sink && IsAccessible()) sink->ShowingChanged(*this, visible);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    ColorChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    ParentFontChanged();
}

void TControl::ParentFontChanged() {
    // With no form yet the control keeps its font; SetParent calls this again once it is placed.
    if (!parentFont_ || !parent_) return;
    font_ = parent_->Font();
    FontChanged();
}

void TControl::SetHint(std::string hint) { hint_ = std::move(hint); }

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;  // as in the toolkit: choosing a control's own setting detaches it
}

void TControl::SetParentShowHint(bool parent) { parentShowHint_ = parent; }

bool TControl::HintShown() const {
    // A control that follows its form shows no hint while it has no form, and an empty hint never
    // shows.
    const bool show = parentShowHint_ ? (parent_ && parent_->ShowHint()) : showHint_;
    return show && !hint_.empty();
}

void TControl::SetFocus() { peer_->SetFocus(); }

void TControl::SetParent(TForm* form) {
    // Setting the same form again returns early, so the control is never inserted twice.
    if (form == parent_) return;
    if (parent_) parent_->RemoveControl(*this);
    parent_ = form;
    if (parent_) {
        parent_->InsertControl(*this);
        ParentFontChanged();
    }
}

bool TControl::SetParentComponent(TComponent& parent) {
    auto* form = dynamic_cast<TForm*>(&parent);
    if (!form) return false;
    SetParent(form);
    return true;
}

bool TControl::Showing() const { return parent_ && parent_->Showing(); }

bool TControl::OnScreenOrOpening() const { return parent_ && (parent_->Showing() || parent_->Opening()); }

std::string TControl::AccessibleName() const { return labelledBy_ ? labelledBy_->AccessibleName() : hint_; }

Accessible* TControl::AccessibleParent() const { return parent_; }

unsigned TControl::States() const {
    unsigned states = AccessibleState::Enabled;
    if (visible_) states |= AccessibleState::Visible;
    if (visible_ && Showing()) states |= AccessibleState::Showing;
    if (IsWindowed()) states |= AccessibleState::Focusable;
    if (IsWindowed() && peer_->Focused()) states |= AccessibleState::Focused;
    return states;
}

AccessibleRect TControl::ScreenExtents() const { return peer_->ScreenExtents(); }

bool TControl::AcceptsRequests() const {
    return visible_ && Showing() && !Application->Terminating() && !Application->ModalBoxOpen();
}

namespace {
// What every control reads from a layout; each kind of control adds its own.
[[maybe_unused]] const TComponentClass& controlClass = RegisterClass(
    ClassOf<TControl, TComponent>("TControl")
        .Property("Left", &TControl::SetLeft, IntegerValue)
        .Property("Top", &TControl::SetTop, IntegerValue)
        .Property("Width", &TControl::SetWidth, IntegerValue)
        .Property("Height", &TControl::SetHeight, IntegerValue)
        .Property("Visible", &TControl::SetVisible, BooleanValue)
        .Property("Cursor", &TControl::SetCursor, CursorValue)
        .Property("Hint", &TControl::SetHint, StringValue)
        .Property("ShowHint", &TControl::SetShowHint, BooleanValue)
        .Property("ParentShowHint", &TControl::SetParentShowHint, BooleanValue));
}  // namespace

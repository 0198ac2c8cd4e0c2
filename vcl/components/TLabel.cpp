/*
 * A label control that keeps the size it was last given next to the size it shows. Auto-sizing
 * fits the bounds to the measured caption, or falls back to the given size when the caption is
 * empty. Setters forward to the label peer and then re-run AdjustBounds, which measures only once
 * the form is on screen or opening and the label is visible.
 */
#include "TLabel.h"

#include <utility>

#include "ComponentClass.h"
#include "FontProperties.h"
#include "LayoutValues.h"
#include "WidgetSet.h"

TLabel::TLabel(TComponent* owner) : TControl(owner, widget_set::NewLabel(), AccessibleRole::Label) {
    // This calls TControl directly so that TLabel::SetBounds, which would run AdjustBounds, is
    // skipped; the given size is recorded by hand below.
    TControl::SetBounds(0, 0, 65, 13);
    givenWidth_ = 65;
    givenHeight_ = 13;
    Label().SetColor(Color());
    Label().SetFont(Font());
}

void TLabel::SetCaption(std::string caption) {
    if (caption == caption_) return;
    std::string before = std::exchange(caption_, std::move(caption));
    Label().SetCaption(caption_);
    AdjustBounds();
    if (AccessibleSink* sink = AccessibilitySink()) sink->TextChanged(*this, before);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Label().SetTransparent(transparent);
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    givenWidth_ = width;
    givenHeight_ = height;
    TControl::SetBounds(left, top, width, height);
    AdjustBounds();
}

void TLabel::FontChanged() {
    Label().SetFont(Font());
    AdjustBounds();
}

void TLabel::ColorChanged() { Label().SetColor(Color()); }

void TLabel::AdjustBounds() {
    // Without auto-size, before the form opens, or while the label is hidden, the current bounds
    // stand unmeasured.
    if (!autoSize_ || !OnScreenOrOpening() || !Visible()) return;
    int width = givenWidth_, height = givenHeight_;
    if (!caption_.empty()) {
        const LabelPeer::Size text = Label().TextSize(caption_, Font());
        width = text.width;
        height = text.height;
    }
    // With a given size of 65×13, a caption measuring 80×15 sets the bounds to 80×15; emptying the
    // caption brings back 65×13.
    if (width != Width() || height != Height()) TControl::SetBounds(Left(), Top(), width, height);
}

namespace {
[[maybe_unused]] const TComponentClass& labelClass = []() -> const TComponentClass& {
    ClassOf<TLabel, TControl> label("TLabel");
    label.Creatable()
        .Property("Caption", &TLabel::SetCaption, StringValue)
        .Property("AutoSize", &TLabel::SetAutoSize, BooleanValue)
        .Property("Transparent", &TLabel::SetTransparent, BooleanValue);
    AddTextProperties(label);
    return RegisterClass(label);
}();
}  // namespace

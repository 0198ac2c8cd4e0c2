/*
 * Builds a bevel as a control over a frame peer from the widget set. It keeps the peer's lowered
 * flag and line width in step with its style and scale, and registers the class so layouts can
 * create it and set Shape and Style.
 */
#include "TBevel.h"

#include <algorithm>

#include "ComponentClass.h"
#include "LayoutValues.h"
#include "MulDiv.h"
#include "WidgetSet.h"

TBevel::TBevel(TComponent* owner) : TControl(owner, widget_set::NewFrame(), AccessibleRole::Label) {
    SetBounds(0, 0, 50, 50);
    // The peer hears the default style and width here, since otherwise only the setters and
    // ChangeScale pass them on.
    Frame().SetLowered(style_ == bsLowered);
    Frame().SetLineWidth(lineWidth_);
}

void TBevel::SetShape(TBevelShape shape) { shape_ = shape; }  // a box is the one shape there is

void TBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    Frame().SetLowered(style == bsLowered);
}

void TBevel::ChangeScale(int m, int d) {
    TControl::ChangeScale(m, d);
    // Scaling by 2/1 turns a width of 1 into 2; any result below 1 when shrinking is raised to 1,
    // so the frame line never vanishes.
    lineWidth_ = std::max(MulDiv(lineWidth_, m, d), 1);
    Frame().SetLineWidth(lineWidth_);
}

namespace {
TBevelShape ShapeValue(const LayoutProperty& p) { return EnumValue<TBevelShape>(p, {{"bsBox", bsBox}}); }

TBevelStyle StyleValue(const LayoutProperty& p) {
    return EnumValue<TBevelStyle>(p, {{"bsLowered", bsLowered}, {"bsRaised", bsRaised}});
}

[[maybe_unused]] const TComponentClass& bevelClass = RegisterClass(
    ClassOf<TBevel, TControl>("TBevel")
        .Creatable()
        .Property("Shape", &TBevel::SetShape, ShapeValue)
        .Property("Style", &TBevel::SetStyle, StyleValue));
}  // namespace

/*
 * An image control that hands its picture to the image peer and resamples it whenever the control
 * is scaled.
 */
#include "TImage.h"

#include "ComponentClass.h"
#include "ControlValues.h"
#include "MulDiv.h"
#include "WidgetSet.h"

TImage::TImage(TComponent* owner) : TControl(owner, widget_set::NewImage(), AccessibleRole::Image) {
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(TPicture picture) {
    picture_ = std::move(picture);
    Image().SetPicture(picture_.Empty() ? nullptr : &picture_);
}

void TImage::ChangeScale(int m, int d) {
    TControl::ChangeScale(m, d);
    // Scaling by 3/2 turns a 32×20 picture into 48×30 and sends it to the peer again; an empty
    // picture scales to an empty one.
    SetPicture(picture_.Scaled(MulDiv(picture_.Width(), m, d), MulDiv(picture_.Height(), m, d)));
}

namespace {
[[maybe_unused]] const TComponentClass& imageClass = RegisterClass(
    ClassOf<TImage, TControl>("TImage").Creatable().Property("Picture", &TImage::SetPicture, PictureValue));
}  // namespace

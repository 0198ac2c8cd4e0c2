#include "Win32Control.h"

#include <algorithm>

#include "Win32Form.h"
#include "Win32FormAccessible.h"

Win32Control::~Win32Control() {
    if (form_) form_->Forget(*this);
}

Win32Control& Win32Control::Of(ControlPeer& peer) { return dynamic_cast<Win32Control&>(peer); }

void Win32Control::JoinForm(Win32Form* form) {
    if (form == form_) return;
    Redraw();  // gone from where it was
    form_ = form;
    Redraw();
}

void Win32Control::Place(int left, int top, int width, int height) {
    const RECT before = bounds_;
    const RECT after{left, top, left + std::max(width, 0), top + std::max(height, 0)};
    if (EqualRect(&before, &after)) return;
    bounds_ = after;
    Placed(before);
}

// A graphic control is drawn again where it was and where it is.
void Win32Control::Placed(const RECT& before) {
    if (!form_) return;
    form_->Invalidate(before);
    form_->Invalidate(bounds_);
}

void Win32Control::Show(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibilityChanged();
    TellReaders(visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
    // A warning that comes up is said at once.
    if (visible && described_ && described_->Role() == AccessibleRole::Notification) TellReaders(EVENT_SYSTEM_ALERT);
}

// Where the control is on the screen, or will be once its form shows.
AccessibleRect Win32Control::Extents() const {
    RECT r = bounds_;
    if (form_) MapWindowPoints(form_->Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Control::Redraw() const {
    if (form_) form_->Invalidate(bounds_);
}

// A control with a window of its own has Windows tell of it.
void Win32Control::TellReaders(DWORD event) const {
    if (Window() || !form_ || !form_->Visible()) return;
    if (const LONG child = AccessibleChildId(form_->Controls(), *this))
        NotifyWinEvent(event, form_->Handle(), OBJID_CLIENT, child);
}

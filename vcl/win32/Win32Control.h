#pragma once

#include <windows.h>

#include "Accessible.h"
#include "ControlPeer.h"

class Win32Form;
struct IAccessible;

// The Win32 side of a control: where it stands in its form's client area, whether it shows, and
// what it is to screen readers. Most controls are graphic: the form paints them in its own window,
// in z-order, as the original toolkit's graphic controls were painted; the entry box is a window of
// its own in the form's (Win32WindowedControl), above every graphic control.
class Win32Control {
public:
    Win32Control() = default;
    // A control that goes leaves its form.
    virtual ~Win32Control();
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    // The Win32 side of a peer this widget set made.
    static Win32Control& Of(ControlPeer& peer);

    // In the form's client area.
    const RECT& Bounds() const { return bounds_; }
    bool Visible() const { return visible_; }
    Win32Form* Form() const { return form_; }
    // The control as it describes itself to screen readers, or null for one that is mere decoration.
    const Accessible* Description() const { return described_; }

    // The form takes the control, or it leaves its form (null).
    virtual void JoinForm(Win32Form* form);
    // The control's own window, for one that has one.
    virtual HWND Window() const { return nullptr; }
    // What screen readers read of a control that is an object of its own (one with a window), or
    // null for one its form describes; the caller takes no reference.
    virtual IAccessible* AccessibleObject() const { return nullptr; }
    // Draws a graphic control into its form's client area, its bounds in `dc`'s coordinates.
    virtual void Paint(HDC /*dc*/) const {}
    // Draws the letters of a graphic control that has some again, over what lies above it: a frame
    // is decoration, and hides no letter of a caption it lies on (the dots of «Ё» on its top row).
    virtual void PaintLetters(HDC /*dc*/) const {}
    // Decoration lies over other controls without hiding their letters.
    virtual bool IsDecoration() const { return false; }

protected:
    void Place(int left, int top, int width, int height);
    void Show(bool visible);
    AccessibleRect Extents() const;
    void Describe(const Accessible& control) { described_ = &control; }

    // Draws the control again where it can be seen.
    virtual void Redraw() const;
    // The bounds changed from `before`: a graphic control is drawn again where it was and is.
    virtual void Placed(const RECT& before);
    // Shown or hidden: a graphic control is drawn again, or its place is.
    virtual void VisibilityChanged() { Redraw(); }
    // Screen readers hear of a change to the control (NotifyWinEvent's event), while its form shows.
    void TellReaders(DWORD event) const;

private:
    RECT bounds_{};
    bool visible_ = true;
    Win32Form* form_ = nullptr;
    const Accessible* described_ = nullptr;
};

// A peer of the kind `Peer` realised as a control of this widget set.
template <class Peer, class Base = Win32Control>
class Win32Peer : public Peer, public Base {
public:
    using Base::Base;

    void SetBounds(int left, int top, int width, int height) override { this->Place(left, top, width, height); }
    void SetVisible(bool visible) override { this->Show(visible); }
    AccessibleRect ScreenExtents() const override { return this->Extents(); }
    void DescribedBy(const Accessible& control) override { this->Describe(control); }
};

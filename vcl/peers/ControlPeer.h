#pragma once

#include "Accessible.h"

// What shows a control on the screen. The platform's widget set makes one for each control, which
// tells it at once of every change to what it shows; how it shows it (drawn by its form, or a
// window of the platform's own) is the widget set's choice. Positions are client coordinates of
// the form: from the top-left corner of the area below its menu bar.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Where the control is on the screen now.
    virtual AccessibleRect ScreenExtents() const = 0;

    // The control the peer shows, as assistive technologies know it, for a platform whose screen
    // readers read its windows: the peer asks it for its name, role and relations when it needs
    // them. The control outlives its peer.
    virtual void DescribedBy(const Accessible& /*control*/) {}

    // Only controls that take the keyboard (the entry box) have the focus.
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
};

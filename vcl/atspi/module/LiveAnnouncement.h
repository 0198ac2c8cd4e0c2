#pragma once

#include <glib.h>

#include <string>
#include <vector>

#include "Accessible.h"

// Tells a screen reader what changed in live regions (the results) without moving the focus. The
// screen readers of the desktop present live regions of web pages only, but they speak a
// notification that comes into sight: the changes made in one turn of the loop become one
// notification, each with the name of what labels it ("caption value; ..."). It stands in the
// window of what changed, outside its children, and is never drawn.
class LiveAnnouncement : public Accessible {
public:
    explicit LiveAnnouncement(Accessible& root) : root_(root) {}
    ~LiveAnnouncement() override;

    void Changed(Accessible& live);
    // The program is ending: nothing more is told.
    void Cut();

    AccessibleRole Role() const override { return AccessibleRole::Notification; }
    std::string AccessibleName() const override { return text_; }
    Accessible* AccessibleParent() const override { return window_; }
    unsigned States() const override;
    bool HasText() const override { return true; }
    std::string AccessibleText() const override { return text_; }

private:
    static gboolean Announce(gpointer self);

    Accessible& root_;
    Accessible* window_ = nullptr;
    std::vector<Accessible*> changed_;
    std::string text_;
    guint pending_ = 0;
    bool showing_ = false;
};

#pragma once

#include <string>

#include "Accessible.h"

class FltkHintWindow;

// A hint as assistive technologies see it while it shows: a tool tip among the application's
// windows, named by its text and holding it, where the hint stands on the screen. It comes with the
// hint and goes with it, as a toolkit's tooltip window does.
class HintAccessible : public Accessible {
public:
    explicit HintAccessible(const FltkHintWindow& hint) : hint_(hint) {}
    ~HintAccessible() override { Hidden(); }
    HintAccessible(const HintAccessible&) = delete;
    HintAccessible& operator=(const HintAccessible&) = delete;

    // The hint showed, or went: it joins the application's windows, or leaves them.
    void Shown();
    void Hidden();

    AccessibleRole Role() const override { return AccessibleRole::ToolTip; }
    std::string AccessibleName() const override;
    Accessible* AccessibleParent() const override { return application_; }
    unsigned States() const override;
    AccessibleRect ScreenExtents() const override;
    bool HasText() const override { return true; }
    std::string AccessibleText() const override { return AccessibleName(); }

private:
    const FltkHintWindow& hint_;
    AccessibleApplication* application_ = nullptr;  // while it stands among its windows
};

#pragma once

#include <string>
#include <vector>

#include "Accessible.h"

class Fl_Button;
class Fl_Widget;
class Fl_Window;

// The error box as assistive technologies see it: an alert named by its title, holding its message
// and its OK button. OK is pressed from outside as a click presses it, once the call has returned.
class ErrorBoxAccessible : public Accessible {
public:
    ErrorBoxAccessible(Fl_Window& box, Fl_Widget& message, Fl_Button& ok, Accessible* parent);

    AccessibleRole Role() const override { return AccessibleRole::Alert; }
    std::string AccessibleName() const override;
    Accessible* AccessibleParent() const override { return parent_; }
    std::vector<Accessible*> AccessibleChildren() const override;
    unsigned States() const override;
    AccessibleRect ScreenExtents() const override;

    Accessible& Ok() { return ok_; }

private:
    // A widget of the box: the message, a label with its text, or OK, a button.
    class Part : public Accessible {
    public:
        Part(Fl_Widget& widget, AccessibleRole role, ErrorBoxAccessible& box)
            : widget_(widget), role_(role), box_(box) {}
        AccessibleRole Role() const override { return role_; }
        std::string AccessibleName() const override;
        Accessible* AccessibleParent() const override { return &box_; }
        unsigned States() const override;
        AccessibleRect ScreenExtents() const override;
        bool HasText() const override { return role_ == AccessibleRole::Label; }
        std::string AccessibleText() const override { return AccessibleName(); }
        std::vector<std::string> ActionNames() const override;
        bool RequestAction(int index) override;

    private:
        Fl_Widget& widget_;
        AccessibleRole role_;
        ErrorBoxAccessible& box_;
    };

    Fl_Window& box_;
    Accessible* parent_;
    Part message_, ok_;
};

/*
 * Exposes the error box and two of its widgets, the message and OK, as a small accessible tree.
 * Each Part reads its name, states and extents live from its FLTK widget and reaches the window
 * through the box it holds. A request to click OK is posted to the event loop instead of being run
 * inside the caller.
 */
#include "ErrorBoxAccessible.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <memory>

#include "PostToLoop.h"

ErrorBoxAccessible::ErrorBoxAccessible(Fl_Window& box, Fl_Widget& message, Fl_Button& ok, Accessible* parent)
    : box_(box),
      parent_(parent),
      message_(message, AccessibleRole::Label, *this),
      ok_(ok, AccessibleRole::PushButton, *this) {}

// A window without a label gets an empty name.
std::string ErrorBoxAccessible::AccessibleName() const { return box_.label() ? box_.label() : ""; }

std::vector<Accessible*> ErrorBoxAccessible::AccessibleChildren() const {
    // The children list holds non-const pointers, while this method is const.
    return {const_cast<Part*>(&message_), const_cast<Part*>(&ok_)};
}

unsigned ErrorBoxAccessible::States() const {
    unsigned states = AccessibleState::Enabled | AccessibleState::Active;
    if (box_.shown()) states |= AccessibleState::Visible | AccessibleState::Showing;
    return states;
}

AccessibleRect ErrorBoxAccessible::ScreenExtents() const { return {box_.x(), box_.y(), box_.w(), box_.h()}; }

std::string ErrorBoxAccessible::Part::AccessibleName() const { return widget_.label() ? widget_.label() : ""; }

unsigned ErrorBoxAccessible::Part::States() const {
    unsigned states = AccessibleState::Enabled;
    if (widget_.visible_r()) states |= AccessibleState::Visible | AccessibleState::Showing;
    if (role_ == AccessibleRole::PushButton) states |= AccessibleState::Focusable;
    if (Fl::focus() == &widget_) states |= AccessibleState::Focused;
    return states;
}

AccessibleRect ErrorBoxAccessible::Part::ScreenExtents() const {
    const AccessibleRect box = box_.ScreenExtents();
    // FLTK keeps a widget's position relative to its window, so adding the box's origin gives
    // screen coordinates.
    return {box.x + widget_.x(), box.y + widget_.y(), widget_.w(), widget_.h()};
}

std::vector<std::string> ErrorBoxAccessible::Part::ActionNames() const {
    if (role_ == AccessibleRole::PushButton) return {"click"};
    return {};
}

// The box may have closed by the time the click comes round: then there is nothing to press.
bool ErrorBoxAccessible::Part::RequestAction(int index) {
    // Index 0 is the only action, "click".
    if (role_ != AccessibleRole::PushButton || index != 0 || !box_.box_.shown()) return false;
    // The tracker lets the posted call tell whether the button was destroyed meanwhile.
    PostToLoop([button = std::make_shared<Fl_Widget_Tracker>(&widget_)] {
        // The callback is HideWindowOf, which closes the box.
        if (button->exists() && button->widget()->visible_r()) button->widget()->do_callback();
    });
    return true;
}

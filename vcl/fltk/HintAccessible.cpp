/*
 * Keeps a hint's accessible node among the application's windows only while the hint shows. It
 * reads its name, text, states and screen box from the hint window each time.
 */
#include "HintAccessible.h"

#include <utility>

#include "FltkHintWindow.h"

void HintAccessible::Shown() {
    // Undoing an earlier registration first means that two calls in a row still add the window
    // only once.
    Hidden();
    application_ = TheAccessibleApplication();
    if (!application_) return;
    application_->AddWindow(*this);
    if (AccessibleSink* sink = AccessibilitySink()) sink->ShowingChanged(*this, true);
}

// Listeners hear it go from the screen before it leaves the tree.
void HintAccessible::Hidden() {
    if (!application_) return;
    if (AccessibleSink* sink = AccessibilitySink()) sink->ShowingChanged(*this, false);
    // Clearing application_ before the removal makes a later Hidden, such as the destructor's,
    // return early.
    std::exchange(application_, nullptr)->RemoveWindow(*this);
}

std::string HintAccessible::AccessibleName() const { return hint_.Caption(); }

unsigned HintAccessible::States() const {
    unsigned states = AccessibleState::Enabled;
    if (hint_.Showing()) states |= AccessibleState::Visible | AccessibleState::Showing;
    return states;
}

AccessibleRect HintAccessible::ScreenExtents() const {
    const ScreenRect bounds = hint_.BoundsRect();
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

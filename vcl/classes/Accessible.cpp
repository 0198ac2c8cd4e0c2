/*
 * Keeps the one sink and the one application in file statics and passes window changes on to the
 * sink when there is one. The application registers itself when it is made and clears the pointer
 * only while it is still the current one. Removing a window tells the sink ChildRemoved with the
 * window's old index, and then Gone.
 */
#include "Accessible.h"

#include <algorithm>

namespace {
AccessibleSink* sink = nullptr;
AccessibleApplication* application = nullptr;
}  // namespace

AccessibleSink* AccessibilitySink() { return sink; }
void SetAccessibilitySink(AccessibleSink* s) { sink = s; }

AccessibleApplication* TheAccessibleApplication() { return application; }

AccessibleApplication::AccessibleApplication() { application = this; }

AccessibleApplication::~AccessibleApplication() {
    // A later application may have replaced this one, and that one must stay registered.
    if (application == this) application = nullptr;
}

int Accessible::IndexInParent() const {
    const Accessible* parent = AccessibleParent();
    if (!parent) return -1;
    // Searches a copy of the parent's child list: the third child gives 2.
    const std::vector<Accessible*> siblings = parent->AccessibleChildren();
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    return at == siblings.end() ? -1 : static_cast<int>(at - siblings.begin());
}

void AccessibleApplication::AddWindow(Accessible& window) {
    windows_.push_back(&window);
    if (sink) sink->ChildAdded(*this, static_cast<int>(windows_.size()) - 1, window);
}

void AccessibleApplication::RemoveWindow(Accessible& window) {
    const auto at = std::find(windows_.begin(), windows_.end(), &window);
    // A window not in the list is ignored, so removing the same window twice tells the sink only
    // once.
    if (at == windows_.end()) return;
    const int index = static_cast<int>(at - windows_.begin());
    windows_.erase(at);
    if (sink) {
        // Removal is told before Gone because ChildRemoved uses the child's peer, which Gone cuts.
        sink->ChildRemoved(*this, index, window);
        sink->Gone(window);
    }
}

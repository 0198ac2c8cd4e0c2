#pragma once

#include <atk/atk.h>

#include <vector>

#include "Accessible.h"
#include "LiveAnnouncement.h"

// Tells the bus, through ATK's signals that the bridge listens to, what the controls report.
class BridgeSink : public AccessibleSink {
public:
    explicit BridgeSink(Accessible& root) : root_(root), announcement_(root) {}

    void FocusChanged(Accessible& now) override;
    void TextChanged(Accessible& changed, const std::string& before) override;
    void CaretMoved(Accessible& text, int caret) override;
    void SelectionChanged(Accessible& text) override;
    void ShowingChanged(Accessible& changed, bool showing) override;
    void WindowActivated(Accessible& window) override;
    void WindowDeactivated(Accessible& window) override;
    void ChildAdded(Accessible& parent, int index, Accessible& child) override;
    void ChildRemoved(Accessible& parent, int index, Accessible& child) override;
    void Gone(Accessible& object) override;
    bool KeyEvent(const AccessibleKey& key) override;

    // Says again which window is active and what has the focus: events sent before the bridge has
    // heard from the registry who listens go nowhere.
    void Reannounce();

private:
    Accessible& root_;
    LiveAnnouncement announcement_;
    AtkObject* focused_ = nullptr;
    bool gone_ = false;
};

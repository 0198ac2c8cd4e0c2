/*
 * Records each accessibility notification as one line of text in `heard`, in the order the calls
 * arrive, so a test can compare the list with the lines it expects. Names, texts and selection
 * offsets are read from the object at the moment the call comes in.
 */
#pragma once

// A listener of the controls' changes for the tests, in place of the accessibility bridge.

#include <string>
#include <vector>

#include "Accessible.h"

// What a listener of the controls heard, one line an event: "focus Name", "shown Name", ...
class HeardSink : public AccessibleSink {
public:
    std::vector<std::string> heard;

    void FocusChanged(Accessible& now) override { heard.push_back("focus " + now.AccessibleName()); }
    // The earlier text comes from the caller, and the current one is read from the object during
    // the call, e.g. "text '1' -> '12'".
    void TextChanged(Accessible& changed, const std::string& before) override {
        heard.push_back("text '" + before + "' -> '" + changed.AccessibleText() + "'");
    }
    void CaretMoved(Accessible& text, int caret) override {
        heard.push_back("caret " + text.AccessibleName() + " " + std::to_string(caret));
    }
    // Reads the range at call time and records it as start-end, e.g. "selection Name 2-5".
    void SelectionChanged(Accessible& text) override {
        const AccessibleRange selected = text.Selection();
        heard.push_back("selection " + text.AccessibleName() + " " + std::to_string(selected.start) + "-" +
                        std::to_string(selected.end));
    }
    void ShowingChanged(Accessible& changed, bool showing) override {
        heard.push_back((showing ? "shown " : "hidden ") + changed.AccessibleName());
    }
    void WindowActivated(Accessible& window) override { heard.push_back("active " + window.AccessibleName()); }
    void WindowDeactivated(Accessible& window) override { heard.push_back("inactive " + window.AccessibleName()); }
    // The parent and index are ignored; only the child's name is recorded.
    void ChildAdded(Accessible&, int, Accessible& child) override {
        heard.push_back("added " + child.AccessibleName());
    }
    void ChildRemoved(Accessible&, int, Accessible& child) override {
        heard.push_back("removed " + child.AccessibleName());
    }
    void Gone(Accessible& object) override { heard.push_back("gone " + object.AccessibleName()); }
    // Key events are neither recorded nor consumed: this returns false for every key.
    bool KeyEvent(const AccessibleKey&) override { return false; }
};

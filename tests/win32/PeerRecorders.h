#pragma once

// What the Win32 widget set's tests hear from its peers and its display, and the little they share:
// the display opened once for the whole executable, the loop run until a condition holds, the
// window of a peer, the density the test runs at.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "LoopEvents.h"
#include "WidgetSet.h"
#include "Win32Form.h"
#include "Win32Pump.h"
#include "Win32WindowedControl.h"

namespace win32_test {

// Each peer event as one line.
class FormEvents : public FormPeerEvents {
public:
    std::vector<std::string> heard;
    int closeRequests = 0;
    void PointerMovedTo(int x, int y) override { pointer = {x, y}; }
    void TabPressed() override { heard.push_back("tab"); }
    void CloseRequested() override { ++closeRequests; }
    void ClientResized(int width, int height) override {
        heard.push_back("resized " + std::to_string(width) + "x" + std::to_string(height));
    }
    void Drawn() override { heard.push_back("drawn"); }
    void ActiveChanged(bool active) override { heard.push_back(active ? "active" : "inactive"); }
    void DensityChanged(int pixelsPerInch) override { heard.push_back("density " + std::to_string(pixelsPerInch)); }
    POINT pointer{-1, -1};
};

class EditEvents : public EditPeerEvents {
public:
    int edits = 0, focus = 0, caretMoves = 0, selectionChanges = 0;
    void TextEdited() override { ++edits; }
    void FocusTaken() override { ++focus; }
    void CaretMoved() override { ++caretMoves; }
    void SelectionChanged() override { ++selectionChanges; }
};

class MenuEvents : public MenuPeerEvents {
public:
    std::vector<MenuPlace> chosen;
    int highlightChanges = 0;
    void Chosen(MenuPlace place) override { chosen.push_back(place); }
    void HighlightChanged() override { ++highlightChanges; }
};

class Observer : public LoopEvents {
public:
    std::vector<std::string> seen;
    int expired = 0, posted = 0;
    const FormPeer* form = nullptr;
    POINT client{}, screen{};
    void PointerMoved(const FormPeer* over, int clientX, int clientY, int screenX, int screenY) override {
        form = over;
        client = {clientX, clientY};
        screen = {screenX, screenY};
        if (seen.empty() || seen.back() != "moved") seen.push_back("moved");
    }
    void PointerLeft() override { seen.push_back("left"); }
    void ButtonOrKey() override { seen.push_back("button or key"); }
    void FormHidden() override { seen.push_back("hidden"); }
    void TimerExpired() override { ++expired; }
    void Posted() override {
        ++posted;
        if (OnPosted) OnPosted();
    }
    std::function<void()> OnPosted;  // what a posted message does
};

// The display opened once, as the program opens it, seen by one observer.
inline Observer& DisplayObserver() {
    static Observer* observer = [] {
        auto* o = new Observer;
        widget_set::Open(*o);
        return o;
    }();
    return *observer;
}

using win32_pump::RunUntil;

// Lets the loop answer what the test caused.
inline void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(200)) { win32_pump::RunFor(time); }

inline HWND WindowOf(FormPeer& form) { return Win32Form::Of(form).Handle(); }
// The window of a control that has one (the entry box).
inline HWND WindowOf(ControlPeer& control) {
    return dynamic_cast<Win32WindowedControl&>(Win32Control::Of(control)).Handle();
}

inline std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// The density the test runs at: the prefix's (with-wine --dpi), as the test is told.
inline UINT ExpectedDpi() {
    const char* dpi = std::getenv("QUARVEL_TEST_DPI");
    return dpi ? static_cast<UINT>(std::strtoul(dpi, nullptr, 10)) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace win32_test

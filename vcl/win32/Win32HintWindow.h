#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>

#include "HintWindowPeer.h"
#include "Win32Fonts.h"

// A hint as a tooltip of Windows' own (TOOLTIPS_CLASS) with one tool that it tracks: placed where
// the hint goes, as large as it makes itself for the text, shown and hidden when the hints' timing
// says. '&' shows as written. Its text is measured as the tooltip lays it out (DrawText with its
// flags), its frame and margins added as the tooltip adds them: TTM_ADJUSTRECT says how much, and
// where it says nothing (Wine), each hint shown does. Its window is no form's: the pointer over it is
// over no form.
class Win32HintWindow : public HintWindowPeer {
public:
    Win32HintWindow();
    ~Win32HintWindow() override;
    Win32HintWindow(const Win32HintWindow&) = delete;
    Win32HintWindow& operator=(const Win32HintWindow&) = delete;

    ScreenRect Measure(const std::string& text, const TFont& font, int wrapWidth) const override;
    void ActivateHint(const ScreenRect& rect, const std::string& text, const TFont& font) override;
    void Hide() override;
    bool Showing() const override;
    ScreenRect BoundsRect() const override;

private:
    TOOLINFOW Tool(std::wstring* text) const;
    // The size `text` takes in `font` as the tooltip draws it: on one line where `wrapWidth` is 0,
    // else wrapped at word ends to be no wider than `wrapWidth`.
    SIZE MeasureText(const std::wstring& text, const TFont& font, int wrapWidth) const;
    // As the tooltip lays it out in a window no wider than `maxWidth`: on one line where that fits.
    SIZE LaidOut(const std::wstring& text, const TFont& font, int maxWidth) const;

    HWND window_;
    mutable FontHandle font_;
    SIZE room_{};  // what the tooltip's frame and margins take round its text
};

#pragma once

#include <string>

#include "Font.h"
#include "LoopTimers.h"
#include "THintWindow.h"

class TControl;
class TForm;

// When a control's hint shows and when it goes, timed as the toolkit times hints. The hint of the
// control the pointer rests on shows after HintPause, just below the pointer's cursor, and goes by
// itself after HintHidePause. It goes at once when the pointer moves to another control, leaves
// the program's windows or comes onto the hint (a window of no form), and on a click or a key; a hint
// that has gone shows again once the pointer has been elsewhere. It shows whole on the screen under
// the pointer, at its left edge, below the pointer's cursor where there is room, else above the
// pointer. The application tells it what the user does.
class HintController {
public:
    static constexpr double HintPause = 0.5;      // seconds of rest before a hint shows
    static constexpr double HintHidePause = 2.5;  // seconds a hint stays

    explicit HintController(LoopTimers& timers) : timers_(timers) {}
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // The pointer is at x, y of the screen: over `form` at x, y of its client area, or over no form.
    void PointerMoved(const TForm* form, int clientX, int clientY, int screenX, int screenY);
    void PointerLeft() { PointerAt(nullptr, 0, 0); }
    void ButtonOrKey();
    void WindowHidden() { Hide(); }
    // Hides the hint and lets go of its window: the display is closing.
    void Release();

    const THintWindow& Window() const { return window_; }

private:
    // The pointer is at x, y of the screen, over `control` (null: over nothing with a hint).
    void PointerAt(const TControl* control, int x, int y);
    void Show();
    void Hide();

    LoopTimers& timers_;
    THintWindow window_;
    const TControl* control_ = nullptr;  // compared only: the hint's text and font are kept below
    std::string text_;
    TFont font_;
    bool spent_ = false;  // the control's hint has shown, or a click or key sent it away
    int x_ = 0, y_ = 0;
    LoopTimers::Id pause_ = 0, hidePause_ = 0;
};

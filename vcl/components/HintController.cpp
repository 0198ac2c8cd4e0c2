/*
 * Decides from pointer, click, key and timer events when the hint window shows and when it goes. A
 * move onto another control hides any hint and takes that control's text and font. Each later move
 * restarts the show pause, unless the hint is up or spent. Show places the window, marks the hint
 * spent and starts the hide timer.
 */
#include "HintController.h"

#include <algorithm>

#include "TControl.h"
#include "TForm.h"
#include "WidgetSet.h"

HintController::~HintController() { Hide(); }

void HintController::PointerMoved(const TForm* form, int clientX, int clientY, int screenX, int screenY) {
    // A negative client y is taken as being over no control.
    const TControl* control = form && clientY >= 0 ? form->ControlAt(clientX, clientY) : nullptr;
    PointerAt(control && control->HintShown() ? control : nullptr, screenX, screenY);
}

void HintController::ButtonOrKey() {
    Hide();
    spent_ = true;
}

void HintController::PointerAt(const TControl* control, int x, int y) {
    x_ = x;
    y_ = y;
    if (control != control_) {
        Hide();
        control_ = control;
        spent_ = false;
        if (control) {
            text_ = control->Hint();
            // The parent's font is used where there is a parent, else the control's own.
            font_ = control->Parent() ? control->Parent()->Font() : control->Font();
        }
    }
    if (!control_ || spent_ || window_.Showing()) return;
    // The pause counts from the pointer's last move.
    timers_.Stop(pause_);
    pause_ = timers_.Start(HintPause, [this] {
        pause_ = 0;
        Show();
    });
}

void HintController::Show() {
    const ScreenRect screen = widget_set::ScreenAt(x_, y_);
    ScreenRect rect = window_.CalcHintRect(screen.w, text_, font_);
    // The hint is clamped to the screen: on a screen at x 0, 1920 wide, a 300-wide hint with the
    // pointer at 1800 goes at x 1620.
    rect.x = std::max(screen.x, std::min(x_, screen.x + screen.w - rect.w));
    // Below the cursor; above the pointer where the screen ends first.
    const int below = y_ + widget_set::PointerCursorDepth();
    rect.y = below + rect.h <= screen.y + screen.h ? below : y_ - rect.h;
    window_.ActivateHint(rect, text_, font_);
    spent_ = true;
    hidePause_ = timers_.Start(HintHidePause, [this] {
        hidePause_ = 0;
        window_.Hide();
    });
}

void HintController::Hide() {
    timers_.Stop(pause_);
    timers_.Stop(hidePause_);
    // Zeroing the ids stops them from naming a timer that a later Start may reuse.
    pause_ = hidePause_ = 0;
    window_.Hide();
}

void HintController::Release() {
    Hide();
    control_ = nullptr;
    window_.Release();
}

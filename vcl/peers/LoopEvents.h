#pragma once

class FormPeer;

// What the platform's loop tells the application, which keeps what every widget set would keep
// alike: the user's input on its way to its window (for the hints), the timers, the posted jobs.
class LoopEvents {
public:
    // ---- The user's input, seen before its window sees it ----
    // The pointer is at x, y of the screen: over `form`'s window at x, y of its client area, or
    // over no form (`form` null): over a window of the program's that is no form's, a hint's say.
    virtual void PointerMoved(const FormPeer* form, int clientX, int clientY, int screenX, int screenY) = 0;
    // The pointer left the program's windows.
    virtual void PointerLeft() = 0;
    // A click, a key or the wheel.
    virtual void ButtonOrKey() = 0;
    // A form's window closed or was minimised.
    virtual void FormHidden() = 0;

    // ---- The loop ----
    // The platform's timer (widget_set::StartTimer) ran out.
    virtual void TimerExpired() = 0;
    // The loop came round to a message widget_set::Post left: one for each call.
    virtual void Posted() = 0;

protected:
    ~LoopEvents() = default;
};

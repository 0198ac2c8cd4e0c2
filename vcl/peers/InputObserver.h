#pragma once

class FormPeerEvents;

// Who sees the user's input on its way to its window, as the toolkit's application sees every
// message before its window does: the application, for the hints.
class InputObserver {
public:
    // The pointer is at x, y of the screen: over `form` at x, y of its client area, or over no form
    // of the program's (`form` null; on a hint, say).
    virtual void PointerMoved(FormPeerEvents* form, int clientX, int clientY, int screenX, int screenY) = 0;
    // The pointer left the program's windows.
    virtual void PointerLeft() = 0;
    // A click, a key or the wheel.
    virtual void ButtonOrKey() = 0;
    // One of the program's windows closed or was minimised (a form's, not a hint's).
    virtual void WindowHidden() = 0;

protected:
    ~InputObserver() = default;
};

#pragma once

#include <windows.h>

#include "Win32Control.h"

// A control that is a window of Windows' own class (the entry box, an EDIT), a child of its form's
// window. The window is made in the form when the form is first shown, at the bounds it was given
// meanwhile (moving a window into another costs more than making it there); a control that is
// asked for its window before lives in the program's message window until a form takes it.
class Win32WindowedControl : public Win32Control {
public:
    Win32WindowedControl(const wchar_t* className, DWORD style, DWORD exStyle);
    ~Win32WindowedControl() override;

    // The control a window shows (null for a window that is no control's).
    static Win32WindowedControl* Of(HWND window);

    HWND Window() const override { return window_; }
    // The control's window, made in the message window if none has been made yet.
    HWND Handle() const;
    void JoinForm(Win32Form* form) override;
    // Makes the window in its form's client area, or moves it there; true when it was made there.
    bool Realise();
    // Moves the window to the bounds it was given out of sight.
    void ApplyBounds();

    // What the form's window asks of the control as it paints: the ground to erase with, after
    // setting the text's colours in `dc` (WM_CTLCOLOR...); null leaves the system's.
    virtual HBRUSH PaintColors(HDC /*dc*/) { return nullptr; }
    // What the control notified its form of (WM_COMMAND's code).
    virtual void Notified(WORD /*code*/) {}

protected:
    // The window has just been made: it takes what was set before.
    virtual void Created() {}
    void Redraw() const override;
    void Placed(const RECT& before) override;
    void VisibilityChanged() override;

private:
    void Create(HWND parent);
    HWND Parent() const;

    const wchar_t* className_;
    DWORD style_, exStyle_;
    HWND window_ = nullptr;
    bool boundsWaiting_ = false;  // given out of sight, not yet told Windows
};

// What a control sends its parent about itself (WM_COMMAND's notifications, WM_CTLCOLOR...), answered
// for the control: the form's window and the message window (where Windows' controls keep sending
// what they send after they moved to a form) both pass them here. False for a message that is none
// of these, or from a window that is no control's.
bool AnswerControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

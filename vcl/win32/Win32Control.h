#pragma once

#include <windows.h>

#include "Accessible.h"
#include "ControlPeer.h"

// The Win32 side of a control: a child window of its form's window. The window is made in the form
// when the form takes the control, at the bounds it was given meanwhile (moving a window into
// another costs more than making it there); a control that is asked for its window before, lives in
// the program's message window until a form takes it. Its siblings clip it, so that where two
// overlap the one higher in the z-order shows.
class Win32Control {
public:
    Win32Control(const wchar_t* className, DWORD style, DWORD exStyle);
    virtual ~Win32Control();
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    // The Win32 side of a peer this widget set made; the control a window shows (null for a window
    // that is no control's).
    static Win32Control& Of(ControlPeer& peer);
    static Win32Control* Of(HWND window);

    // The control's window, made in the message window if none has been made yet.
    HWND Handle() const;
    // The control's window, or null while none has been made.
    HWND Window() const { return window_; }
    // Makes the window in `parent`'s client area, or moves it there (null: back in the message
    // window). True when it was made there.
    bool MoveInto(HWND parent);

    // Windows is told of new bounds once the window can be seen: a window out of sight (its form
    // not shown yet, or itself hidden) keeps them until then, as the layout sets each edge apart.
    void Place(int left, int top, int width, int height);
    // Moves the window to the bounds it was given out of sight.
    void ApplyBounds();
    void Show(bool visible);
    AccessibleRect Extents() const;
    // Screen readers read the window as the control describes itself.
    void Describe(const Accessible& control);

    // What the form's window asks of the control as it paints: the ground to erase with, after
    // setting the text's colours in `dc` (WM_CTLCOLOR...); null leaves the system's.
    virtual HBRUSH PaintColors(HDC /*dc*/) { return nullptr; }
    // What the control notified its form of (WM_COMMAND's code).
    virtual void Notified(WORD /*code*/) {}

protected:
    // The bounds changed: a window shaped to what it draws shapes itself again.
    virtual void Placed() {}
    // The window has just been made: it takes what was set before.
    virtual void Created() {}
    // Draws the window again where it can be seen (a window out of sight is drawn when it shows).
    void Redraw() const;

private:
    void Create(HWND parent);

    const wchar_t* className_;
    DWORD style_, exStyle_;
    HWND window_ = nullptr;
    RECT bounds_{};               // in the parent's client area
    bool boundsWaiting_ = false;  // given out of sight, not yet told Windows
    bool visible_ = true;
    const Accessible* described_ = nullptr;
};

// What a control sends its parent about itself (WM_COMMAND's notifications, WM_CTLCOLOR...), answered
// for the control: the form's window and the message window (where Windows' controls keep sending
// what they send after they moved to a form) both pass them here. False for a message that is none
// of these, or from a window that is no control's.
bool AnswerControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A peer of the kind `Peer` realised as a child window.
template <class Peer>
class Win32Peer : public Peer, public Win32Control {
public:
    using Win32Control::Win32Control;

    void SetBounds(int left, int top, int width, int height) override { Place(left, top, width, height); }
    void SetVisible(bool visible) override { Show(visible); }
    AccessibleRect ScreenExtents() const override { return Extents(); }
    void DescribedBy(const Accessible& control) override { Describe(control); }
};

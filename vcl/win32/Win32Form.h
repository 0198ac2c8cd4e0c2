#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "FormPeer.h"
#include "Win32Colors.h"

class Win32Control;
class Win32FormAccessible;
class Win32Menu;

// A form's window: a top-level window with Windows' frame (resizable, minimise, maximise, close),
// its menu bar Windows' own above the client area, and in the client area its controls in z-order:
// the graphic ones (labels, frames, the picture) painted by the form itself, through a buffer in
// memory so that nothing flickers, and above them those that are windows (the entry box). It takes
// the size of frame and bar from Windows for its own density, so that the area below the bar is the
// size the form asks for under any frame. It keeps the control that had the keyboard when it lost
// it, and gives it back when it is activated again (after the error box, the entry box has it
// again), as a dialog box does. Screen readers read its client area through its own accessibility
// tree (Win32FormAccessible), made when the first of them asks.
class Win32Form : public FormPeer {
public:
    explicit Win32Form(FormPeerEvents& events);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    // The Win32 side of a peer this widget set made; the form a window is (null for a window that is
    // no form's).
    static Win32Form& Of(FormPeer& peer);
    static Win32Form* Of(HWND window);
    // The class the windows of forms made from now on take.
    static void SetClassName(const std::wstring& name);

    HWND Handle() const { return window_; }
    FormPeerEvents& Events() const { return events_; }
    TColor Color() const { return color_; }
    // The controls in z-order, the last on top.
    const std::vector<Win32Control*>& Controls() const { return controls_; }
    // The controls' windows have been made: the form has been shown.
    bool ControlsRealised() const { return everShown_; }
    // A control that goes without having been taken out.
    void Forget(const Win32Control& control);
    // Paints the part of the client area again where it can be seen.
    void Invalidate(const RECT& area) const;
    // The form's accessibility tree, made the first time.
    Win32FormAccessible& AccessibilityTree();

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetIcon(const TPicture& icon) override;
    ScreenPoint FrameCorner() const override;
    void MoveFrameTo(int left, int top) override;
    void SetClientSize(int width, int height) override;
    void SetMenu(MenuPeer* menu, int barHeight) override;
    void InsertControl(ControlPeer& control, int index) override;
    void RemoveControl(ControlPeer& control) override;
    void ShowCursor(TCursor cursor, const CursorPeer* drawn) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override;
    bool Showing() const override;
    AccessibleRect ScreenExtents() const override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    // The outer size for the area asked inside the frame, at the window's density.
    void Fit();
    void Resize(int width, int height);
    int BarRows() const;  // the rows Windows' bar takes now, none without a bar
    // The client area's rows as the form counts them: below the rows it keeps for the bar.
    int CountedBelowBar(int clientRows) const;
    // The visible frame's offset from the window's rectangle (Windows 10 draws the resize borders
    // invisibly outside it).
    POINT FrameOffset() const;
    void PlaceFrame();
    void Activated(WPARAM wParam);
    bool SetCursorFor(HWND over);
    void LoadIcons(const TPicture& picture);
    void Paint() const;
    // Makes the windows of the controls that have one, in their z-order above the graphic ones.
    void RealiseControls();

    FormPeerEvents& events_;
    HWND window_;
    TColor color_ = clBtnFace;
    SolidBrush ground_;
    Win32Menu* menu_ = nullptr;
    int clientWidth_ = 0, clientHeight_ = 0;  // below the bar, as the form counts it
    int barHeight_ = 0;                       // the rows the form keeps for the bar
    bool fitting_ = false;                    // the form sizes its window: no user's resize to tell
    bool everShown_ = false;                  // the controls' windows are made when the form is first shown
    bool positioned_ = false;                 // the frame was placed: it goes there when the window is shown
    ScreenPoint corner_;
    std::vector<Win32Control*> controls_;  // z-order: the last on top
    HWND focused_ = nullptr;               // the control that had the keyboard when the form lost it
    HCURSOR cursor_ = nullptr;
    HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
    const TPicture* icon_ = nullptr;
    bool drawn_ = false;
    Win32FormAccessible* accessible_ = nullptr;  // one reference of the form's, while a reader has asked
};

#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "FormPeer.h"
#include "Win32Colors.h"

class Win32Control;
class Win32Menu;

// A form's window: a top-level window with Windows' frame (resizable, minimise, maximise, close),
// its menu bar Windows' own above the client area, the controls' windows in the client area in
// z-order. It takes the size of frame and bar from Windows for its own density, so that the area
// below the bar is the size the form asks for under any frame. It keeps the control that had the
// keyboard when it lost it, and gives it back when it is activated again (after the error box, the
// entry box has it again), as a dialog box does.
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
};

#pragma once

#include <string>

#include "Accessible.h"
#include "Colors.h"
#include "Cursors.h"
#include "ScreenPlacement.h"
#include "TPicture.h"

class ControlPeer;
class CursorPeer;
class MenuPeer;

// What a form's peer tells its form: the user's doing to the window, as it happens.
class FormPeerEvents {
public:
    // The pointer came into the window or moved in it, to x, y of the client area (y below 0 over
    // the menu bar, where the bar is in the window).
    virtual void PointerMovedTo(int x, int y) = 0;
    // Tab, or Shift+Tab, that no control took.
    virtual void TabPressed() = 0;
    // The frame's close control, or the window manager's request to close.
    virtual void CloseRequested() = 0;
    // The user resized the window: the area below the menu bar is now width × height.
    virtual void ClientResized(int width, int height) = 0;
    // The window has been drawn on the screen.
    virtual void Drawn() = 0;
    // The window got the keyboard, or lost it.
    virtual void ActiveChanged(bool active) = 0;
    // The window went to a screen of another density (`pixelsPerInch`), where it is drawn anew.
    virtual void DensityChanged(int pixelsPerInch) = 0;

protected:
    ~FormPeerEvents() = default;
};

// A form's top-level window: the platform's frame round a client area, with the menu bar at its top
// and the controls below it. Its controls lie in z-order, the last on top.
class FormPeer {
public:
    virtual ~FormPeer() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetColor(TColor color) = 0;
    // The window's icon; the picture lives as long as the form keeps it.
    virtual void SetIcon(const TPicture& icon) = 0;

    // The frame's outer top-left corner on the screen: asked for before the window is shown, it is
    // where the frame will go.
    virtual ScreenPoint FrameCorner() const = 0;
    virtual void MoveFrameTo(int left, int top) = 0;
    // The area below the menu bar, as the form counts it: with the `barHeight` rows it keeps for the
    // bar, the area inside the frame.
    virtual void SetClientSize(int width, int height) = 0;
    // The menu bar (null: none), drawn `barHeight` pixels tall where the bar is the widget set's own;
    // where the platform draws its own bar, the bar takes its rows from the area inside the frame.
    virtual void SetMenu(MenuPeer* menu, int barHeight) = 0;

    // Puts a control's peer in the window at `index` of the z-order, or takes it out.
    virtual void InsertControl(ControlPeer& control, int index) = 0;
    virtual void RemoveControl(ControlPeer& control) = 0;

    // The pointer's cursor over the client area from now on: `drawn` where it is one the platform
    // does not have (made by widget_set::NewCursor), else the platform's own for `cursor`.
    virtual void ShowCursor(TCursor cursor, const CursorPeer* drawn) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Shown and not closed: a window the window manager has minimised, or shows on another desktop,
    // is still visible.
    virtual bool Visible() const = 0;
    // On the screen now: visible, and neither minimised nor on another desktop.
    virtual bool Showing() const = 0;
    // The client area on the screen, menu bar included where the bar is in it.
    virtual AccessibleRect ScreenExtents() const = 0;
};

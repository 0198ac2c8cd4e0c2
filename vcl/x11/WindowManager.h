#pragma once

#include <functional>

class Fl_Window;

// What the stand-in tells the window manager about its top-level windows, and what it reads back.
// X windows are passed as their ids (Xlib's Window), so that no Xlib header leaks from here.

// The frame the window manager drew around a shown window: all zero where there is none.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};
FrameExtents FrameExtentsOf(Fl_Window& window);

// The frame the window manager will draw round a new top-level window of the usual kind, asked of
// it before the window exists (_NET_REQUEST_FRAME_EXTENTS): a window asks for its place by its
// client area, so that is how it finds the client area's place for a frame's corner. All zero where
// no window manager answers (a bare X server, or one that does not answer within a moment).
FrameExtents ExpectedFrameExtents();

// Whether the window has the keyboard's focus on the screen now. A grab of the keyboard (by an open
// menu, say) reports the focus gone and back, but leaves it where it is.
bool HoldsInputFocus(Fl_Window& window);

// Shows `window`. On its first showing, `describe` sets properties of the new X window right after
// FLTK has mapped it, with every other client held meanwhile (a server grab), so that window managers
// that honour the grab (openbox, xfwm4, kwin) read them with the rest. GNOME's mutter, the window
// manager inside Xwayland, is not held by a grab and may read the window before them: what decides a
// window's place must be asked for before the map, in what FLTK writes (see ExpectedFrameExtents).
void ShowDescribed(Fl_Window& window, const std::function<void(unsigned long xid)>& describe);

// For `describe`: a modal dialog box of `owner` that can be moved and closed, and neither
// minimised nor maximised nor resized.
void DescribeDialog(unsigned long xid, unsigned long owner);

// For `describe`: a tooltip, which the window manager leaves alone.
void DescribeTooltip(unsigned long xid);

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

// From its first showing, `window` asks the window manager for its place by the outer corner of its
// frame, as GTK's windows ask (north-west gravity in its size hints): before it is shown, FLTK's x
// and y are that corner, and the window manager puts the frame's corner there whatever frame it
// draws and whenever it reads the hints. Once shown, FLTK's x and y are the window's own area
// again, as the X server reports it.
void PlaceByFrame(Fl_Window& window);
void ForgetPlaceByFrame(Fl_Window& window);
// Asks for the frame of a shown window placed by its frame to move to `left`, `top`.
void MoveFrame(Fl_Window& window, int left, int top);

// Whether the window has the keyboard's focus on the screen now. A grab of the keyboard (by an open
// menu, say) reports the focus gone and back, but leaves it where it is.
bool HoldsInputFocus(Fl_Window& window);

// Shows `window`. On its first showing, `describe` sets properties of the new X window right after
// FLTK has mapped it, with every other client held meanwhile (a server grab), so that window managers
// that honour the grab (openbox, xfwm4, kwin) read them with the rest. GNOME's mutter, the window
// manager inside Xwayland, is not held by a grab and may read the window before them: what decides a
// window's place must be asked for before the map, in what FLTK writes (see PlaceByFrame).
void ShowDescribed(Fl_Window& window, const std::function<void(unsigned long xid)>& describe);

// For `describe`: a modal dialog box of `owner` that can be moved and closed, and neither
// minimised nor maximised nor resized.
void DescribeDialog(unsigned long xid, unsigned long owner);

// For `describe`: a tooltip, which the window manager leaves alone.
void DescribeTooltip(unsigned long xid);

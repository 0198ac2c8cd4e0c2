#pragma once

#include <functional>
#include <string>

class Fl_Window;

// What the stand-in tells the window manager about its top-level windows, and what it reads back.
// X windows are passed as their ids (Xlib's Window), so that no Xlib header leaks from here.

// The frame the window manager drew around a shown window: all zero where there is none.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};
FrameExtents FrameExtentsOf(Fl_Window& window);

// Whether the window has the keyboard's focus on the screen now. A grab of the keyboard (by an open
// menu, say) reports the focus gone and back, but leaves it where it is.
bool HoldsInputFocus(Fl_Window& window);

// The name the desktop knows the program by, its desktop entry's and its icon's: every window
// shown through ShowDescribed carries it as its class (WM_CLASS, instance and class alike), so that
// docks and task bars match the window to its launcher. Until it is set, FLTK's class stands.
void SetApplicationClass(std::string id);

// Shows `window`. On its first showing, `describe` sets properties of the new X window before
// the window manager reads them: the server holds every other client from the window's creation
// until they are set, so that the window is managed as described from the moment it appears.
void ShowDescribed(Fl_Window& window, const std::function<void(unsigned long xid)>& describe);

// For `describe`: the frame's outer top-left goes to x, y of the screen (north-west gravity),
// and the window inside it wherever the frame puts it.
void RequestFramePosition(unsigned long xid, int x, int y);

// For `describe`: a modal dialog box of `owner` that can be moved and closed, and neither
// minimised nor maximised nor resized.
void DescribeDialog(unsigned long xid, unsigned long owner);

// For `describe`: a tooltip, which the window manager leaves alone.
void DescribeTooltip(unsigned long xid);

/*
 * Wraps Xlib calls on FLTK's display connection for top-level windows: it reads back the frame
 * extents the window manager publishes and where the input focus is, and writes class, position,
 * window-type and Motif hints. ShowDescribed drives a first showing. It opens the display, grabs
 * the server, shows the window, sets the class from the stored applicationClass and then runs the
 * caller's describe callback with the new X id. The other setters are meant to run inside that
 * callback, so the window manager sees them before it manages the window.
 */
#include "WindowManager.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {
std::string applicationClass;

// With False the atom is created when the server lacks it, so a name never yields None.
Atom Intern(const char* name) { return XInternAtom(fl_display, name, False); }

// Format-32 data is passed to Xlib as C longs, and Atom is an unsigned long, so the one value is
// read correctly.
void SetAtoms(unsigned long xid, const char* property, Atom value) {
    XChangeProperty(fl_display, xid, Intern(property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

// The Motif hints, which the window managers read for the functions and buttons a frame offers.
constexpr long kMwmHintsFunctions = 1, kMwmHintsDecorations = 2;
// With kMwmHintsFunctions set, only the listed functions are offered, so leaving out resize,
// minimise and maximise removes them.
constexpr long kMwmFuncMove = 4, kMwmFuncClose = 32;
constexpr long kMwmDecorBorder = 2, kMwmDecorTitle = 8, kMwmDecorMenu = 16;

// Lets the other clients go on even where `describe` throws.
class ServerHold {
public:
    // Until the ungrab the server serves no other client, the window manager included.
    ServerHold() { XGrabServer(fl_display); }
    // Flushing sends the ungrab at once instead of leaving it in Xlib's buffer; this also runs
    // while an exception unwinds.
    ~ServerHold() {
        XUngrabServer(fl_display);
        XFlush(fl_display);
    }
    // A copy would ungrab twice for one grab.
    ServerHold(const ServerHold&) = delete;
    ServerHold& operator=(const ServerHold&) = delete;
};
}  // namespace

FrameExtents FrameExtentsOf(Fl_Window& window) {
    FrameExtents extents;
    if (!window.shown()) return extents;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for four values from offset 0, as left, right, top, bottom, the order of FrameExtents'
    // fields.
    if (XGetWindowProperty(fl_display, fl_xid(&window), Intern("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
        // Xlib hands format-32 data back as an array of long, whatever the width of long.
        const auto* values = reinterpret_cast<const long*>(data);
        extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                   static_cast<int>(values[3])};
    }
    // Freed whenever Xlib allocated it, even when the checks above failed.
    if (data) XFree(data);
    return extents;
}

bool HoldsInputFocus(Fl_Window& window) {
    if (!window.shown()) return false;
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(fl_display, &focus, &revertTo);
    // Only the exact X window counts: focus on a child window or on PointerRoot gives false.
    return focus == fl_xid(&window);
}

void SetApplicationClass(std::string id) { applicationClass = std::move(id); }

void ShowDescribed(Fl_Window& window, const std::function<void(unsigned long xid)>& describe) {
    // Already shown: FLTK raises it, and describe is not called again.
    if (window.shown()) {
        window.show();
        return;
    }
    fl_open_display();
    // The grab needs the connection, so the display is opened first.
    ServerHold hold;
    window.show();
    if (!applicationClass.empty()) {
        // FLTK writes its own class, with the first letter of the class part in capitals.
        XClassHint hint{applicationClass.data(), applicationClass.data()};
        XSetClassHint(fl_display, fl_xid(&window), &hint);
    }
    describe(fl_xid(&window));
}

void RequestFramePosition(unsigned long xid, int x, int y) {
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    XGetWMNormalHints(fl_display, xid, hints, &supplied);
    hints->flags |= USPosition | PWinGravity;
    hints->x = x;
    hints->y = y;
    hints->win_gravity = NorthWestGravity;
    XSetWMNormalHints(fl_display, xid, hints);
    // The hints were read back first, so flags already set (such as FLTK's size limits) survive.
    XFree(hints);
}

void DescribeDialog(unsigned long xid, unsigned long owner) {
    if (owner) XSetTransientForHint(fl_display, xid, owner);
    SetAtoms(xid, "_NET_WM_WINDOW_TYPE", Intern("_NET_WM_WINDOW_TYPE_DIALOG"));
    SetAtoms(xid, "_NET_WM_STATE", Intern("_NET_WM_STATE_MODAL"));
    // Fields: flags, functions, decorations, input mode, status; the property's type is its own
    // atom.
    const long motif[5] = {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncClose,
                           kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu, 0, 0};
    const Atom motifHints = Intern("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, xid, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
}

void DescribeTooltip(unsigned long xid) { SetAtoms(xid, "_NET_WM_WINDOW_TYPE", Intern("_NET_WM_WINDOW_TYPE_TOOLTIP")); }

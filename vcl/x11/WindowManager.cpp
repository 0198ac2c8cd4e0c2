#include "WindowManager.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace {
Atom Intern(const char* name) { return XInternAtom(fl_display, name, False); }

void SetAtoms(unsigned long xid, const char* property, Atom value) {
    XChangeProperty(fl_display, xid, Intern(property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

// The Motif hints, which the window managers read for the functions and buttons a frame offers.
constexpr long kMwmHintsFunctions = 1, kMwmHintsDecorations = 2;
constexpr long kMwmFuncMove = 4, kMwmFuncClose = 32;
constexpr long kMwmDecorBorder = 2, kMwmDecorTitle = 8, kMwmDecorMenu = 16;

// Lets the other clients go on even where `describe` throws.
class ServerHold {
public:
    ServerHold() { XGrabServer(fl_display); }
    ~ServerHold() {
        XUngrabServer(fl_display);
        XFlush(fl_display);
    }
    ServerHold(const ServerHold&) = delete;
    ServerHold& operator=(const ServerHold&) = delete;
};

// The frame extents the window manager wrote on a window, all zero where it wrote none.
FrameExtents ReadFrameExtents(::Window xid) {
    FrameExtents extents;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(fl_display, xid, Intern("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                   static_cast<int>(values[3])};
    }
    if (data) XFree(data);
    return extents;
}

// The windows placed by their frame's corner. Every form's window has left it before main returns.
std::vector<const Fl_Window*>& PlacedByFrameWindows() {
    static std::vector<const Fl_Window*> windows;
    return windows;
}
}  // namespace

FrameExtents FrameExtentsOf(Fl_Window& window) {
    return window.shown() ? ReadFrameExtents(fl_xid(&window)) : FrameExtents{};
}

void PlaceByFrame(Fl_Window& window) { PlacedByFrameWindows().push_back(&window); }

void ForgetPlaceByFrame(Fl_Window& window) { std::erase(PlacedByFrameWindows(), &window); }

// FLTK 1.3 writes a window's size hints (WM_NORMAL_HINTS) itself, as it creates the window and
// before it maps it, and again whenever its size range changes, always with static gravity (a place
// asked for is the window's own area's), and has no call to ask for another. So the program defines
// Xlib's call, to which the dynamic linker binds FLTK's calls (the program's own symbols come
// before the libraries'): the hints of a window placed by its frame go out with north-west gravity,
// the others as they are. Xlib's own XSetWMNormalHints is XSetWMSizeHints for that property.
extern "C" [[gnu::visibility("default")]] void XSetWMNormalHints(Display* display, ::Window window, XSizeHints* hints) {
    const bool placedByFrame =
        std::any_of(PlacedByFrameWindows().begin(), PlacedByFrameWindows().end(),
                    [window](const Fl_Window* placed) { return window && fl_xid(placed) == window; });
    if (hints && placedByFrame) {
        hints->flags |= PWinGravity;
        hints->win_gravity = NorthWestGravity;
    }
    XSetWMSizeHints(display, window, hints, XA_WM_NORMAL_HINTS);
}

void MoveFrame(Fl_Window& window, int left, int top) { XMoveWindow(fl_display, fl_xid(&window), left, top); }

bool HoldsInputFocus(Fl_Window& window) {
    if (!window.shown()) return false;
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(fl_display, &focus, &revertTo);
    return focus == fl_xid(&window);
}

void ShowDescribed(Fl_Window& window, const std::function<void(unsigned long xid)>& describe) {
    if (window.shown()) {
        window.show();
        return;
    }
    fl_open_display();
    ServerHold hold;
    window.show();
    describe(fl_xid(&window));
}

void DescribeDialog(unsigned long xid, unsigned long owner) {
    if (owner) XSetTransientForHint(fl_display, xid, owner);
    SetAtoms(xid, "_NET_WM_WINDOW_TYPE", Intern("_NET_WM_WINDOW_TYPE_DIALOG"));
    SetAtoms(xid, "_NET_WM_STATE", Intern("_NET_WM_STATE_MODAL"));
    const long motif[5] = {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncClose,
                           kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu, 0, 0};
    const Atom motifHints = Intern("_MOTIF_WM_HINTS");
    XChangeProperty(
        fl_display, xid, motifHints, motifHints, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(motif), 5);
}

void DescribeTooltip(unsigned long xid) { SetAtoms(xid, "_NET_WM_WINDOW_TYPE", Intern("_NET_WM_WINDOW_TYPE_TOOLTIP")); }

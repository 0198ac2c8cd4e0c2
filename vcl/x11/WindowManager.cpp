#include "WindowManager.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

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

// Whether the running window manager says it does what `feature` names (_NET_SUPPORTED).
bool WindowManagerSupports(Atom feature) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool supported = false;
    if (XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), Intern("_NET_SUPPORTED"), 0, 4096, False,
                           XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        supported = std::find(atoms, atoms + count, feature) != atoms + count;
    }
    if (data) XFree(data);
    return supported;
}

// Waits for `window` to be told of a change of `property`, `patience` at most.
bool AwaitPropertyChange(::Window window, Atom property, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    XEvent event;
    while (true) {
        while (XCheckTypedWindowEvent(fl_display, window, PropertyNotify, &event))
            if (event.xproperty.atom == property) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(fl_display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}
}  // namespace

FrameExtents FrameExtentsOf(Fl_Window& window) {
    return window.shown() ? ReadFrameExtents(fl_xid(&window)) : FrameExtents{};
}

FrameExtents ExpectedFrameExtents() {
    fl_open_display();
    const Atom request = Intern("_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerSupports(request)) return {};
    // A window of the usual kind that is never mapped: the window manager writes on it the frame it
    // would draw, and it goes again.
    const ::Window root = RootWindow(fl_display, fl_screen);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const ::Window probe = XCreateWindow(
        fl_display, root, 0, 0, 1, 1, 0, CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = probe;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(fl_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(fl_display);
    // A window manager answers at once; one that is stuck must not hold the program back for long.
    constexpr std::chrono::milliseconds kPatience{500};
    const FrameExtents extents =
        AwaitPropertyChange(probe, Intern("_NET_FRAME_EXTENTS"), kPatience) ? ReadFrameExtents(probe) : FrameExtents{};
    XDestroyWindow(fl_display, probe);
    return extents;
}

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

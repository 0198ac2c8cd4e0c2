// The FLTK widget set's display: the connection to the X server, every event on its way to its
// window, and the screen.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "AtspiWatch.h"
#include "Exception.h"
#include "FlFont.h"
#include "FltkForm.h"
#include "FltkInternals.h"
#include "FltkLoop.h"
#include "FltkMenu.h"
#include "MenuPulldown.h"
#include "PointerCursor.h"
#include "PostToLoop.h"
#include "ShortcutKeys.h"
#include "WidgetSet.h"
#include "XftDpi.h"

namespace {
// A request that failed (a window that had already gone, say) is no reason to end the program.
int IgnoreProtocolError(Display*, XErrorEvent*) { return 0; }

// Without its connection the program cannot go on; Xlib ends the process when this returns.
int ConnectionLost(Display*) {
    std::fprintf(stderr, "%s: связь с X-сервером потеряна\n", program_invocation_short_name);
    return 0;
}

// The menu bar that sees the event first: the one the keyboard is in, else that of the event's form.
MenuKeyboard* MenuKeyboardFor(Fl_Window* window) {
    if (MenuKeyboard* engaged = MenuKeyboard::Engaged()) return engaged;
    const FltkForm* form = FltkForm::Of(window);
    FltkMenu* menu = form ? form->Menu() : nullptr;
    return menu ? &menu->Keyboard() : nullptr;
}

// A key as the X server reported it, for assistive technologies: printable keys by their text,
// the others by their name.
bool OfferKey(int event, AccessibleSink& sink) {
    if ((event != FL_KEYDOWN && event != FL_KEYUP) || !fl_xevent ||
        (fl_xevent->type != KeyPress && fl_xevent->type != KeyRelease))
        return false;
    XKeyEvent key = fl_xevent->xkey;
    char text[16] = {};
    KeySym keysym = 0;
    const int length = XLookupString(&key, text, sizeof text - 1, &keysym, nullptr);
    const auto first = static_cast<unsigned char>(text[0]);
    const bool printable = length > 0 && first != 0x7F && (first > 0x20 || (key.state & ControlMask));
    const char* name = printable ? text : XKeysymToString(keysym);
    return sink.KeyEvent({event == FL_KEYDOWN, static_cast<unsigned>(keysym), key.state, key.keycode,
                          static_cast<unsigned>(key.time), name ? name : ""});
}

// What the pointer, the buttons and the keys do, for the application's hints.
void Observe(int event, Fl_Window* window) {
    LoopEvents* observer = LoopListener();
    if (!observer) return;
    FltkForm* form = FltkForm::Of(window);
    switch (event) {
    case FL_ENTER:
    case FL_MOVE: {
        const int origin = form ? form->ClientOrigin() : 0;
        observer->PointerMoved(form, Fl::event_x(), Fl::event_y() - origin, Fl::event_x_root(), Fl::event_y_root());
        break;
    }
    case FL_LEAVE: observer->PointerLeft(); break;
    case FL_PUSH:
    case FL_KEYDOWN:
    case FL_MOUSEWHEEL: observer->ButtonOrKey(); break;
    case FL_HIDE:
        if (form) observer->FormHidden();
        break;
    default: break;
    }
}

// Every event passes the hints, a dropped list's follower and the menu bar's keys on its way to its
// window, as every message passes the toolkit's application before its window gets it. Assistive
// technologies see the keys first, and hear which window the window manager gave the keyboard.
int DispatchEvent(int event, Fl_Window* window) {
    if (AccessibleSink* sink = AccessibilitySink(); sink && OfferKey(event, *sink)) return 1;
    MatchShortcutByKey(event);
    // Behind a modal box a form does not have the keyboard, whatever the window manager says; a list
    // dropped from its menu bar takes the keyboard with a grab and leaves the form active.
    if (FltkForm* form = FltkForm::Of(window); form && !Fl::grab() && (event == FL_FOCUS || event == FL_UNFOCUS))
        form->Events().ActiveChanged(event == FL_FOCUS && (!Fl::modal() || Fl::modal() == window));
    Observe(event, window);
    if (MenuPulldown* list = MenuPulldown::Running()) list->Observe(event);
    if (MenuKeyboard* keys = MenuKeyboardFor(window); keys && keys->Observe(event, window)) return 1;
    return Fl::handle_(event, window);
}
}  // namespace

namespace widget_set {

std::optional<DensitySetting> Open(LoopEvents& events) {
    FixFltkOptionsAtTheirDefaults();
    // The display is opened here rather than by FLTK, which ends the process when it cannot
    // open it: a missing display is an error like any other. The settings FLTK makes before it
    // opens one are made here too: keyboard input in the user's language (the character type
    // only; numbers keep their own conventions), the input method, and what X errors do.
    std::setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("@im=");
    XSetIOErrorHandler(ConnectionLost);
    XSetErrorHandler(IgnoreProtocolError);
    // Opened again after it was closed, the display is the connection FLTK kept.
    Display* display = fl_display ? fl_display : XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        throw Exception(std::string("Не удаётся открыть дисплей X") +
                        (name && *name ? " «" + std::string(name) + "»" : " (переменная DISPLAY не задана)"));
    }
    if (display != fl_display) fl_open_display(display);
    Fl::event_dispatch(DispatchEvent);
    SetLoopListener(&events);
    // The desktop's density: its Xft.dpi, from the resources the connection brought with it.
    const std::optional<std::string> xftDpi = XftDpiResource(XResourceManagerString(display));
    if (!xftDpi) return std::nullopt;
    return DensitySetting{"Xft.dpi", *xftDpi};
}

// What the widget set keeps for the display goes; the connection stays, FLTK's, for FLTK to end with
// the process.
void Close() {
    StopWatchingAssistiveTechnologies();
    EndLoop();
    DropPostedToLoop();
    Fl::event_dispatch(nullptr);
    SetLoopListener(nullptr);
    ForgetFonts();
}

std::string ProgramName() { return program_invocation_short_name; }

// X11's WM_CLASS: the instance, and the class FLTK makes of it, its first letter in capitals, which
// the desktop matches to the desktop entry's StartupWMClass and shows as the program's name where no
// entry claims the window.
void SetWindowClass(const std::string& name) { Fl_Window::default_xclass(name.c_str()); }

ScreenRect ScreenAt(int x, int y) {
    ScreenRect screen;
    Fl::screen_xywh(screen.x, screen.y, screen.w, screen.h, x, y);
    return screen;
}

int PointerCursorDepth() { return ::PointerCursorDepth(); }

}  // namespace widget_set

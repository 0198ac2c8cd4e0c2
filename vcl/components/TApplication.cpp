#include "TApplication.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "ErrorBox.h"
#include "FlColor.h"
#include "FlFont.h"
#include "FltkInternals.h"
#include "PostToLoop.h"
#include "ScreenDensity.h"
#include "ShortcutKeys.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TScreen.h"
#include "WindowManager.h"

namespace {
TApplication theApplication;

// A request that failed (a window that had already gone, say) is no reason to end the program.
int IgnoreProtocolError(Display*, XErrorEvent*) { return 0; }

// The menu bar that sees the event first: the one the keyboard is in, else that of the event's form.
MenuKeyboard* MenuKeyboardFor(Fl_Window* window) {
    if (MenuKeyboard* engaged = MenuKeyboard::Engaged()) return engaged;
    const TForm* form = TForm::Of(window);
    TMainMenu* menu = form ? form->Menu() : nullptr;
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

// Every event passes the hints and the menu bar's keys on its way to its window, as every message
// passes the toolkit's application before its window gets it. Assistive technologies see the keys
// first, and hear which window the window manager gave the keyboard.
int DispatchEvent(int event, Fl_Window* window) {
    if (AccessibleSink* sink = AccessibilitySink(); sink && OfferKey(event, *sink)) return 1;
    MatchShortcutByKey(event);
    // Behind a modal box a form does not have the keyboard, whatever the window manager says; a list
    // dropped from its menu bar takes the keyboard with a grab and leaves the form active.
    if (TForm* form = TForm::Of(window); form && !Fl::grab() && (event == FL_FOCUS || event == FL_UNFOCUS))
        form->SetActive(event == FL_FOCUS && (!Fl::modal() || Fl::modal() == window));
    Application->Hints().Observe(event, window);
    if (MenuKeyboard* keys = MenuKeyboardFor(window); keys && keys->Observe(event, window)) return 1;
    return Fl::handle_(event, window);
}

// Without its connection the program cannot go on; Xlib ends the process when this returns.
int ConnectionLost(Display*) {
    std::fprintf(stderr, "%s: связь с X-сервером потеряна\n", Application->Title().c_str());
    return 0;
}
}  // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr), title_(program_invocation_short_name) {}

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize() {
    if (displayOpen_) return;
    FixFltkOptionsAtTheirDefaults();
    // The display is opened here rather than by FLTK, which ends the process when it cannot
    // open it: a missing display is an error like any other. The settings FLTK makes before it
    // opens one are made here too: keyboard input in the user's language (the character type
    // only; numbers keep their own conventions), the input method, and what X errors do.
    std::setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("@im=");
    XSetIOErrorHandler(ConnectionLost);
    XSetErrorHandler(IgnoreProtocolError);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        throw Exception(std::string("Не удаётся открыть дисплей X") +
                        (name && *name ? " «" + std::string(name) + "»" : " (переменная DISPLAY не задана)"));
    }
    fl_open_display(display);
    Fl::event_dispatch(DispatchEvent);
    displayOpen_ = true;
    // The screen's density: the desktop's Xft.dpi, from the resources the connection brought with
    // it, unless QUARVEL_SCALE says otherwise. A setting that makes no sense is named and ignored.
    const ScreenDensity density =
        ChooseScreenDensity(std::getenv("QUARVEL_SCALE"), XftDpiResource(XResourceManagerString(display)));
    for (const std::string& ignored : density.ignored)
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), ignored.c_str());
    TheScreen->SetPixelsPerInch(density.pixelsPerInch);
}

void TApplication::SetWindowClass(const std::string& instance) { Fl_Window::default_xclass(instance.c_str()); }

void TApplication::Run() {
    if (!mainForm_) return;
    // After the frame is on the screen, not while it is drawn.
    mainForm_->OnFirstDrawn = [this] {
        if (OnMainFormDrawn) PostToLoop(OnMainFormDrawn);
    };
    running_ = true;
    mainForm_->Show();
    // Fl::wait returns after each batch of events; the loop ends when the main form is closed,
    // even if another window (an error box) were still open. A main form the window manager has
    // minimised, or shows on another desktop, is still open.
    while (mainForm_->Visible() && Fl::wait() >= 0) {}
    // Assistive technologies find the objects gone before the controls are.
    if (AccessibleSink* sink = AccessibilitySink()) sink->Gone(*this);
}

bool TApplication::Terminating() const { return running_ && mainForm_ && !mainForm_->Visible(); }

void TApplication::HandleException(const std::exception_ptr& error) {
    const auto report = [this](const Exception& e) {
        if (OnException)
            OnException(e);
        else
            ShowException(e);
    };
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        report(e);
    } catch (const std::exception& e) {
        report(Exception(e.what()));
    } catch (...) {
        report(Exception(""));
    }
}

void TApplication::ShowException(const Exception& error) {
    if (displayOpen_)
        // The message font is the desktop's default, the one a form's text takes unless it says
        // otherwise: the same face on every machine that has the program's fonts. The box is a
        // dialog, on the button face.
        ShowErrorBox(title_, error.Message(), mainForm_ && mainForm_->Visible() ? mainForm_->Window() : nullptr,
                     TheScreen->PixelsPerInch(), ToFlFont(TFont{}), ToFlColor(clBtnFace), this);
    else
        // stdio, not iostream: the streams' start-up alone would add half a megabyte to every run.
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), error.Message().c_str());
}

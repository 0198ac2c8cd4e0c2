#pragma once

// The seam between the toolkit's classes and a platform: what a widget set implements. The controls,
// the form and the application are written once against it; one widget set per platform (FLTK on
// X11 for Linux, Win32 for Windows, the test widget set for the toolkit's own tests) defines these
// functions and the peers they make, and a program links the one it was built for.
//
// What two widget sets would write alike lives above the seam, in the toolkit: the timers' numbers,
// times and jobs, the posted jobs' queue, when hints show and where, which cursor a control shows, the
// density the user chose, the error box's flow and the loop's end. A peer's call that some platform
// has nothing to do for has a default body that does nothing.

#include <memory>
#include <optional>
#include <string>

#include "CursorPeer.h"
#include "EditPeer.h"
#include "ErrorBoxPeer.h"
#include "FormPeer.h"
#include "FramePeer.h"
#include "HintWindowPeer.h"
#include "ImagePeer.h"
#include "LabelPeer.h"
#include "LoopEvents.h"
#include "MenuPeer.h"
#include "ScreenDensity.h"
#include "ScreenPlacement.h"
#include "TPicture.h"

class AccessibleApplication;

namespace widget_set {

// ---- The peers ----
std::unique_ptr<FormPeer> NewForm(FormPeerEvents& events);
std::unique_ptr<LabelPeer> NewLabel();
std::unique_ptr<EditPeer> NewEdit(EditPeerEvents& events);
std::unique_ptr<FramePeer> NewFrame();
std::unique_ptr<ImagePeer> NewImage();
std::unique_ptr<MenuPeer> NewMenu(MenuPeerEvents& events);
// Made once the display is open: measuring a hint needs it.
std::unique_ptr<HintWindowPeer> NewHintWindow();
std::unique_ptr<ErrorBoxPeer> NewErrorBox(ErrorBoxPeerEvents& events);
// The cursor `picture` draws, its hotspot at the top-left corner; the picture outlives it.
std::unique_ptr<CursorPeer> NewCursor(const TPicture& picture);

// ---- The display ----
// Connects to the display; from then on `events` hears of the user's input before its window does,
// and of the loop's timers and posted messages. Returns the desktop's density setting, where it has
// one, as the platform names and writes it. Throws Exception when there is no display.
std::optional<DensitySetting> Open(LoopEvents& events);
// Ends the loop where RunLoop runs it, and lets go of what the widget set keeps for the display; the
// peers are gone by then. The display can be opened again after.
void Close();
// The name the program was started by.
std::string ProgramName();
// The class the desktop knows the program's windows by, set before the first one is shown.
void SetWindowClass(const std::string& name);

// ---- The loop ----
// Leaves a message for the loop, which calls LoopEvents::Posted once the current event (or call from
// outside) is done: the caller never waits for it.
void Post();
// The platform's one timer, one-shot: LoopEvents::TimerExpired comes once, `seconds` from now.
// Started again before then, it comes only at the new time; stopped, not at all. The application
// keeps its timers on it, each job by its time on Clock.
void StartTimer(double seconds);
void StopTimer();
// The loop's clock, in seconds from any start, never going back: what the timer runs by.
double Clock();
// Runs the platform's loop where a program runs its own (the desktops): waits for events and handles
// them until Close, or until the display has gone, then returns true. Where the platform runs the
// loop and calls the program from it (a page in a browser), returns false at once.
bool RunLoop();

// ---- The screen ----
// The screen's area that holds the point x, y.
ScreenRect ScreenAt(int x, int y);
// How far the pointer's cursor reaches below its hotspot: what a hint under the pointer clears.
int PointerCursorDepth();

// ---- Assistive technologies ----
// Makes `application` and its windows known to the platform's screen readers and other assistive
// technologies, where that takes more than the platform's own controls do: from when the desktop
// says one is on (now or later). Called once the main window has been drawn: nothing of it delays
// the first frame.
void WatchAssistiveTechnologies(AccessibleApplication& application);

}  // namespace widget_set

#pragma once

// The seam between the toolkit's classes and a platform: what a widget set implements. The
// controls, the form and the application are written once against it; one widget set per platform
// (FLTK on X11 for Linux, Win32 for Windows) defines these, and a program links the one it was
// built for.

#include <functional>
#include <memory>
#include <string>

#include "Colors.h"
#include "EditPeer.h"
#include "Font.h"
#include "FormPeer.h"
#include "FramePeer.h"
#include "HintWindowPeer.h"
#include "ImagePeer.h"
#include "InputObserver.h"
#include "LabelPeer.h"
#include "MenuPeer.h"
#include "ScreenDensity.h"
#include "ScreenPlacement.h"

class AccessibleApplication;

namespace widget_set {

// ---- The peers ----
std::unique_ptr<FormPeer> NewForm(FormPeerEvents& events);
std::unique_ptr<LabelPeer> NewLabel();
std::unique_ptr<EditPeer> NewEdit(EditPeerEvents& events);
std::unique_ptr<FramePeer> NewFrame();
std::unique_ptr<ImagePeer> NewImage();
std::unique_ptr<MenuPeer> NewMenu(MenuPeerEvents& events);
std::unique_ptr<HintWindowPeer> NewHintWindow();

// ---- The display ----
// Connects to the display; from then on `observer` sees the user's input before its window does.
// Returns the screen's density, which forms are drawn at, as the user's settings choose it. Throws
// Exception when there is no display.
ScreenDensity Open(InputObserver& observer);
// The name the program was started by.
std::string ProgramName();
// The class the desktop knows the program's windows by, set before the first one is shown.
void SetWindowClass(const std::string& name);

// ---- The loop ----
// Runs `job` once the current event (or call from outside) is done, as a posted message runs:
// the caller never waits for it.
void Post(std::function<void()> job);
// Runs `expired` once, `seconds` from now, unless stopped first. Ids are never 0.
using TimerId = unsigned;
TimerId StartTimer(double seconds, std::function<void()> expired);
void StopTimer(TimerId timer);
// Waits for the next events and handles them; false when the loop cannot go on (the display has
// gone).
bool HandleEvents();

// ---- The screen ----
// The screen's area that holds the point x, y.
ScreenRect ScreenAt(int x, int y);
// How far the pointer's cursor reaches below its hotspot: what a hint under the pointer clears.
int PointerCursorDepth();

// ---- The error box ----
// The error box: a modal dialog of `owner` (of no window, where null) titled `title`, with the
// message, an error icon and OK; returns once the user has closed it. Its sizes and `font` (the
// desktop's message font) are drawn at `pixelsPerInch`; `face` is the desktop's colour of dialogs.
// While it is open assistive technologies find it among `application`'s windows, where one is given.
void ShowErrorBox(const std::string& title, const std::string& message, FormPeer* owner, int pixelsPerInch,
                  const TFont& font, TColor face, AccessibleApplication* application);
// A modal window (an error box) is open and has the keyboard: the program's other windows take
// nothing from the user meanwhile.
bool ModalWindowOpen();

// ---- Assistive technologies ----
// Makes `application` and its windows known to the platform's screen readers and other assistive
// technologies, where that takes more than the platform's own controls do: from when the desktop
// says one is on (now or later). Called once the main window has been drawn: nothing of it delays
// the first frame.
void WatchAssistiveTechnologies(AccessibleApplication& application);

}  // namespace widget_set

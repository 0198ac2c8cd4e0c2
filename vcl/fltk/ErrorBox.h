#pragma once

#include <FL/Enumerations.H>

#include <string>

class AccessibleApplication;
class Fl_Window;

// The toolkit's error box: a modal dialog of `owner` titled `title`, with an error icon, the
// message (UTF-8, wrapped) and an OK button that Enter and Escape also press. It opens in the
// middle of its owner (of the screen without one) and can be moved and closed, not minimised.
// Returns when the box is closed, by OK, by a key or by the window frame. Needs a display.
// Its sizes are given at 96 pixels per inch and drawn at `pixelsPerInch`, the screen's density.
// The message and OK are written in `font`, the desktop's message font: a face FLTK knows; the
// box's ground is `face`, the desktop's colour of dialogs. While it is open, assistive technologies
// find it among the windows of `application`, when one is given, as an alert with the focus on OK.
void ShowErrorBox(const std::string& title, const std::string& message, Fl_Window* owner, int pixelsPerInch,
                  Fl_Font font, Fl_Color face, AccessibleApplication* application = nullptr);

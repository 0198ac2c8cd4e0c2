#pragma once

#include <memory>
#include <string>

#include "ErrorBoxPeer.h"
#include "ScreenDensity.h"

class AccessibleApplication;
class Fl_Widget;
class Fl_Window;

// The toolkit's error box as an FLTK window of its own: a modal dialog of its owner titled with the
// title, with an error icon, the message (UTF-8, wrapped) and an OK button that Enter and Escape
// also press. It opens in the middle of its owner (of the screen without one) and can be moved and
// closed, not minimised. Show returns at once: FLTK's modal window takes the program's input while
// it shows, and the box tells its events of its closing, by OK, a key or the window frame. Its
// sizes are given at 96 pixels per inch and drawn at the screen's density, its text in the desktop's
// message font on the desktop's colour of dialogs. While it is open, assistive technologies find it
// among the application's windows, as an alert with the focus on OK.
class FltkErrorBox : public ErrorBoxPeer {
public:
    explicit FltkErrorBox(ErrorBoxPeerEvents& events);
    ~FltkErrorBox() override;
    FltkErrorBox(const FltkErrorBox&) = delete;
    FltkErrorBox& operator=(const FltkErrorBox&) = delete;

    void Show(const std::string& title, const std::string& message, FormPeer* owner) override;
    void SetPixelsPerInch(int pixelsPerInch) override { pixelsPerInch_ = pixelsPerInch; }

    // The box's window while it is open, else null.
    Fl_Window* Window() const;

private:
    struct Parts;
    // OK, Escape and the frame's close control all come here.
    static void CloseRequested(Fl_Widget* widget, void* box);
    void Hide();

    ErrorBoxPeerEvents& events_;
    int pixelsPerInch_ = DesignPixelsPerInch;
    AccessibleApplication* application_ = nullptr;  // whose windows the box stands among while open
    std::unique_ptr<Parts> parts_;
};

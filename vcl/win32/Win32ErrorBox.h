#pragma once

#include "ErrorBoxPeer.h"

// The error box as the system's message box: a dialog of the form's window (of every window of the
// program's where there is none), the title, the message, the stop icon and OK, drawn by Windows at
// the form's density in the system's message font and language. Windows' box waits for the user in
// a loop of its own, which runs the program's messages meanwhile: Show returns once the box has
// closed, having told its events.
class Win32ErrorBox : public ErrorBoxPeer {
public:
    explicit Win32ErrorBox(ErrorBoxPeerEvents& events) : events_(events) {}

    void Show(const std::string& title, const std::string& message, FormPeer* owner) override;

private:
    ErrorBoxPeerEvents& events_;
};

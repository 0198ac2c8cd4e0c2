#pragma once

#include <string>

class FormPeer;

// What an error box tells the application.
class ErrorBoxPeerEvents {
public:
    // The user closed the box: by OK, a key or the frame's close control. It may come before
    // ErrorBoxPeer::Show has returned, where the platform's own box waits for the user.
    virtual void Closed() = 0;

protected:
    ~ErrorBoxPeerEvents() = default;
};

// The error box: a dialog titled with the application's title, with an error icon, the message and
// OK. It is modal: while it is open nothing behind it takes the user's input. It does not block the
// program where the platform lets it: Show returns at once and the box tells of its closing later,
// from the loop. Where the platform's own box waits for the user in a loop of its own (Windows'
// message box), Show returns once the box is closed.
class ErrorBoxPeer {
public:
    virtual ~ErrorBoxPeer() = default;

    // Shows the box over `owner`'s window, a dialog of it (of no window where null: then it holds
    // every window of the program's).
    virtual void Show(const std::string& title, const std::string& message, FormPeer* owner) = 0;

    // The density the box's sizes are drawn at, where the widget set draws it itself.
    virtual void SetPixelsPerInch(int /*pixelsPerInch*/) {}
};

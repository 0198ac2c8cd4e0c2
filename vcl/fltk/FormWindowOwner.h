#pragma once

// What a form's window leaves to the form it shows.
class FormWindowOwner {
public:
    // The pointer came into the window, or moved in it, to x, y of the window.
    virtual void PointerMovedTo(int x, int y) = 0;
    // Tab, or Shift+Tab, that no widget took.
    virtual void TabPressed() = 0;
    // The frame's close control.
    virtual void CloseRequested() = 0;
    virtual void Resized(int width, int height) = 0;
    // The window has been drawn.
    virtual void Drawn() = 0;

protected:
    ~FormWindowOwner() = default;
};

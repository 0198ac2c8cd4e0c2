#pragma once

// A pointer's cursor the platform does not have of its own, made from a picture (the arrow's tip at
// its top-left corner). It is the platform's object (an X cursor's picture, an HCURSOR, a CSS URL),
// made once and shown by any form while it lives.
class CursorPeer {
public:
    virtual ~CursorPeer() = default;
};

#pragma once

#include <windows.h>

#include "CursorPeer.h"
#include "TPicture.h"
#include "Win32Pixels.h"

// A cursor drawn from a picture, its hotspot at the picture's top-left corner.
class Win32Cursor : public CursorPeer {
public:
    explicit Win32Cursor(const TPicture& picture) : cursor_(IconOf(picture, true)) {}
    ~Win32Cursor() override {
        if (cursor_) DestroyCursor(cursor_);
    }
    Win32Cursor(const Win32Cursor&) = delete;
    Win32Cursor& operator=(const Win32Cursor&) = delete;

    static HCURSOR Of(const CursorPeer& peer) { return dynamic_cast<const Win32Cursor&>(peer).cursor_; }

private:
    HCURSOR cursor_;
};

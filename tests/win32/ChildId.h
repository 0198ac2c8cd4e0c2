#pragma once

// A child of an accessible object as MSAA's calls take it: its id in a VARIANT (CHILDID_SELF for
// the object itself).

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

inline VARIANT ChildId(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

#include "KeyboardGroups.h"

#include <FL/x.H>
#include <X11/XKBlib.h>

unsigned LatinLetterOnKey(unsigned keycode) {
    if (!fl_display || keycode > 255) return 0;
    // XKB answers NoSymbol for a group the key does not have.
    for (int group = 0; group < XkbNumKbdGroups; ++group) {
        const KeySym keysym = XkbKeycodeToKeysym(fl_display, static_cast<KeyCode>(keycode), group, 0);
        if (IsLatinLetter(static_cast<unsigned>(keysym)))
            return static_cast<unsigned>(keysym) | 0x20u;  // lower case, as FLTK names letter keys
    }
    return 0;
}

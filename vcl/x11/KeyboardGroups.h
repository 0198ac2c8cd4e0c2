#pragma once

// Keyboards here often carry two layouts (groups), a Latin one and the user's own, switched by a
// key: with a Russian layout on, the key marked C types "с". Shortcuts are matched on the key, as
// GTK and Windows match them, so that Ctrl and that key copies whichever layout is on.

// The Latin letter (its lower-case keysym, 'a' to 'z') on the key `keycode` in the first of the
// keyboard's layouts that has one there; 0 where none has.
unsigned LatinLetterOnKey(unsigned keycode);

// Whether a keysym is a Latin letter, of either case.
constexpr bool IsLatinLetter(unsigned keysym) {
    return (keysym >= 'a' && keysym <= 'z') || (keysym >= 'A' && keysym <= 'Z');
}

/*
 * Reads the raw X key code of a modified key press and hands its Latin letter to TakeKeyAsLetter,
 * but only when FLTK's key is not already a Latin letter.
 */
#include "ShortcutKeys.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "FltkInternals.h"
#include "KeyboardGroups.h"

void MatchShortcutByKey(int event) {
    if (event != FL_KEYDOWN || !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) return;
    if (IsLatinLetter(static_cast<unsigned>(Fl::event_key()))) return;
    if (!fl_xevent || fl_xevent->type != KeyPress) return;
    if (const unsigned letter = LatinLetterOnKey(fl_xevent->xkey.keycode)) TakeKeyAsLetter(static_cast<char>(letter));
}

#pragma once

// Matches the shortcuts of the key being pressed on the key, not on the letter the active layout
// gives it, as GTK and Windows do: with a Russian layout on, Ctrl and the key marked C is Ctrl+C.
// A key pressed with Ctrl, Alt or Meta whose letter is not a Latin one becomes the Latin letter of
// the first layout that has one on that key; every other key, and typing, stay as they are. Call it
// with each event before any widget sees it.
void MatchShortcutByKey(int event);

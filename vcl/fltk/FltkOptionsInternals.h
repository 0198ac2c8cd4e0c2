#pragma once

// Gives FLTK's global options (visible focus, text drag and drop, tooltips, arrow keys' focus,
// GTK file dialogs) the values FLTK 1.3 gives a user who has no preference files, before anything
// asks for one. Asked first, FLTK would read them from its preference files in /etc/fltk and
// ~/.fltk, and write those files back, created where they were missing: the program keeps no
// settings, not its own and not its toolkit's, and writes no file.
void FixFltkOptionsAtTheirDefaults();

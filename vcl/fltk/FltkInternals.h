#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl.H>

class Fl_Image;
class Fl_Menu_Item;
class Fl_Window;
struct Fl_Multi_Label;

// What the program relies on of FLTK 1.3 beyond its documented interface, all of it here: how it
// lays out a menu bar and the lists it drops, the key a list closes on, the label kind that draws a
// picture, and where it keeps its options. Another FLTK stops the build here; what it does must be
// looked at again before these are changed to match.
static_assert(FL_MAJOR_VERSION == 1 && FL_MINOR_VERSION == 3, "these are FLTK 1.3's internals");
static_assert(Fl::OPTION_LAST == 5, "FLTK has other options than the five set here");

// How FLTK 1.3 lays out a menu bar and what a click on it drops. The bar draws its first item this
// far in, each item as wide as its label and the padding. The title box of a dropped list starts
// nearer the bar's edge, each item before it taking the same room; it is its label's width and the
// title padding wide, and lies a pixel inside the bar's border at the top and at the bottom. The
// list stands under the bar at the title's left edge, framed by the bar's box (a raised box where
// the bar's is flat). Its rows are as tall as its tallest label and the leading; it is as tall as
// its rows less one leading, its border at the top and at the bottom, and a few pixels more, its
// first row a pixel below the top border; as wide as its widest row, its border on either side and
// a few pixels more, or its title box where that is wider.
namespace fltk_menu {
constexpr int kBarFirstItemX = 6;
constexpr int kBarItemPadding = 16;
constexpr int kTitleFirstX = 3;
constexpr int kTitlePadding = 12;
constexpr int kTitleInset = 1;
constexpr int kRowLeading = 4;
constexpr int kListExtraHeight = 3;
constexpr int kListExtraWidth = 7;
constexpr int kFirstRowBelowBorder = 1;

inline Fl_Boxtype ListFrame(Fl_Boxtype barBox) {
    return barBox == FL_NO_BOX || barBox == FL_FLAT_BOX ? FL_UP_BOX : barBox;
}
}  // namespace fltk_menu

// Sends the key event under way on to `window` as Escape: an open list closes on that key only.
void SendAsEscape(Fl_Window* window);

// Makes the key event under way one of the Latin letter `letter` ('a' to 'z'), as the X server would
// have reported it with the same modifiers: FLTK's widgets read an event's key and text from
// Fl::e_keysym and Fl::e_text, which FLTK sets only as it reads a key from the X server.
void TakeKeyAsLetter(char letter);

// Labels `entry` with `image` and, to its right, `text`, as a multi-label that `label` holds; both
// label and text must outlive the entry's use.
void LabelWithImage(Fl_Menu_Item& entry, Fl_Multi_Label& label, Fl_Image& image, const char* text);

// Gives FLTK's global options (visible focus, text drag and drop, tooltips, arrow keys' focus,
// GTK file dialogs) the values FLTK 1.3 gives a user who has no preference files, before anything
// asks for one. Asked first, FLTK would read them from its preference files in /etc/fltk and
// ~/.fltk, and write those files back, created where they were missing: the program keeps no
// settings, not its own and not its toolkit's, and writes no file.
void FixFltkOptionsAtTheirDefaults();

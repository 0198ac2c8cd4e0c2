#include "FltkInternals.h"

#include <FL/Fl_Image.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Multi_Label.H>

// FLTK 1.3's list reads the key of the event under way from Fl::e_keysym, which FLTK sets only as
// it reads a key from the X server.
void SendAsEscape(Fl_Window* window) {
    Fl::e_keysym = FL_Escape;
    Fl::handle_(FL_KEYBOARD, window);
}

// With Ctrl held, the server's text for a letter is its control character (Ctrl+C types 0x03), which
// tells FLTK's entry box that the key is a command and not text to insert.
void TakeKeyAsLetter(char letter) {
    static char text[2] = {};
    text[0] = Fl::event_state(FL_CTRL) ? static_cast<char>(letter & 0x1F) : letter;
    Fl::e_keysym = static_cast<unsigned char>(letter);
    Fl::e_text = text;
    Fl::e_length = 1;
}

// A multi-label names the kind of each of its parts. The kind that draws a picture is FLTK's own,
// _FL_IMAGE_LABEL, and FLTK registers its drawing only when a picture first labels something.
void LabelWithImage(Fl_Menu_Item& entry, Fl_Multi_Label& label, Fl_Image& image, const char* text) {
    Fl_Menu_Item registrar{};
    image.label(&registrar);
    label.labela = reinterpret_cast<const char*>(&image);
    label.typea = _FL_IMAGE_LABEL;
    label.labelb = text;
    label.typeb = FL_NORMAL_LABEL;
    label.label(&entry);
}

// FLTK 1.3 has no public call that sets an option without reading the preference files first:
// Fl::option(option, value) reads them, and reading them writes them. So the options are set where
// Fl::option keeps them, Fl::options_, and Fl::options_read_ says they have been read (FLTK 1.4 has
// Fl_Preferences::file_access for this).
namespace {

// Fl::options_ and Fl::options_read_ are private. An explicit instantiation may name private
// members (its names are not access checked); the friend it defines hands their addresses out.
template <class Tag, typename Tag::Type member>
struct Reach {
    friend typename Tag::Type AddressOf(Tag) { return member; }
};
struct Options {
    using Type = unsigned char (*)[Fl::OPTION_LAST];
    friend Type AddressOf(Options);
};
struct OptionsRead {
    using Type = unsigned char*;
    friend Type AddressOf(OptionsRead);
};
template struct Reach<Options, &Fl::options_>;
template struct Reach<OptionsRead, &Fl::options_read_>;

}  // namespace

void FixFltkOptionsAtTheirDefaults() {
    unsigned char(&options)[Fl::OPTION_LAST] = *AddressOf(Options{});
    // FLTK 1.3's defaults, as Fl::option documents them.
    options[Fl::OPTION_ARROW_FOCUS] = 0;
    options[Fl::OPTION_VISIBLE_FOCUS] = 1;
    options[Fl::OPTION_DND_TEXT] = 1;
    options[Fl::OPTION_SHOW_TOOLTIPS] = 1;
    options[Fl::OPTION_FNFC_USES_GTK] = 1;
    *AddressOf(OptionsRead{}) = 1;
}

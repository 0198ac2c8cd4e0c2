#include "FltkOptionsInternals.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>

// The one place that relies on FLTK's internals. FLTK 1.3 has no public call that sets an option
// without reading the preference files first: Fl::option(option, value) reads them, and reading
// them writes them. So the options are set where Fl::option keeps them, Fl::options_, and
// Fl::options_read_ says they have been read. Another FLTK, or a 1.3 with other options, stops
// the build here: what it keeps where must be looked at again (FLTK 1.4 has
// Fl_Preferences::file_access for this).
static_assert(FL_MAJOR_VERSION == 1 && FL_MINOR_VERSION == 3, "FLTK's options are set as FLTK 1.3 keeps them");
static_assert(Fl::OPTION_LAST == 5, "FLTK has other options than the five set here");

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

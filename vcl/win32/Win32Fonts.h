#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "Font.h"

// A font as GDI draws it. The peers that show one font share one HFONT, which goes with the last
// of them.
using FontHandle = std::shared_ptr<std::remove_pointer_t<HFONT>>;
FontHandle FontOf(const TFont& font);

// The size `text` (UTF-16) takes in `font`: its width by GetTextExtentPoint32W, the font's height.
SIZE TextExtent(HFONT font, const wchar_t* text, int length);

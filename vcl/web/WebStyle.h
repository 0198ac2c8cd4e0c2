#pragma once

#include <string>

#include "Colors.h"
#include "Cursors.h"
#include "Font.h"
#include "TPicture.h"

// The toolkit's values as CSS writes them.

// "12px"
std::string Px(int pixels);
// "#000080"; system colours take the classic desktop scheme, as everywhere.
std::string CssColor(TColor color);
// The family list a font is drawn in: "MS Sans Serif" is the desktops' Liberation Sans, or a face
// with its metrics where the browser's system has no Liberation Sans (Arimo, Arial).
std::string CssFontFamily(const TFont& font);
// The height of a line of text in the font: that of Liberation Sans and of the faces with its
// metrics, which the page draws text in.
int LineHeight(const TFont& font);
// The whole CSS font shorthand ("bold 11px ..."), as a canvas measures text in it.
std::string CssFont(const TFont& font);
// The browser's own cursor for a toolkit cursor ("crosshair").
std::string CssCursor(TCursor cursor);
// The picture's file, and the copies drawn at the page's other densities for srcset
// ("schematic.png 1x, schematic@1.5x.png 1.5x, ...") and for image-set() in CSS.
std::string Srcset(const TPicture& picture);
std::string ImageSet(const TPicture& picture);

#pragma once

#include <string>
#include <string_view>

// Text crosses the seam as UTF-8; Windows' wide calls take UTF-16. Bytes that are no UTF-8 become
// U+FFFD, as Windows converts them.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// How many characters (code points) the first `units` UTF-16 units of `text` hold: a character
// beyond the basic plane takes two units.
int CharactersIn(std::wstring_view text, int units);

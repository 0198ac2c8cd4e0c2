#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a single-line box keeps of text given to it from outside, as a paste does: the first line,
// without control characters (C0, DEL, C1) and bytes that are no UTF-8, at most maxCharacters
// characters. Marks such as right-to-left stay: they are text.
std::string PastedLine(std::string_view text, std::size_t maxCharacters);

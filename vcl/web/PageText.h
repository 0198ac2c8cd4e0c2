#pragma once

#include <string>
#include <string_view>

// Text as HTML writes it in an element or in a quoted attribute's value: &, <, >, " and ' as
// character references, everything else as it is.
std::string HtmlEscaped(std::string_view text);

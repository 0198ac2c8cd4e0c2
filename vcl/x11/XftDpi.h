#pragma once

#include <optional>
#include <string>

// The value of the resource Xft.dpi in a resource database's text (what desktops set on the X
// server's root window, as xrdb writes it), or nothing; null text is no database.
std::optional<std::string> XftDpiResource(const char* resources);

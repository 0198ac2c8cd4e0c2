#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where a platform's headers are included: FLTK's, X11's, ATK's, GLib's, D-Bus's, the Windows API's,
// Emscripten's, and the C library's own beyond the standard (glibc's and POSIX's). Only a platform's
// own files may include them: those in a folder named for it (vcl/fltk, vcl/x11, vcl/atspi,
// vcl/win32, vcl/web) or named for it themselves (FormatSettingsPosix.cpp, FloatingPointWin32.cpp,
// FormatSettingsWeb.cpp).

// Whether the include's target (what stands between <>) is a platform's header.
bool IsPlatformHeader(const std::string& header);

// Whether a file, named relative to the root, is a platform's own.
bool IsPlatformFile(const std::filesystem::path& relative);

// "file: #include <header>" for every platform header a file of the program's code (app, calc, ui,
// vcl) includes that is not a platform's own.
std::vector<std::string> StrayPlatformIncludes(const std::filesystem::path& root);

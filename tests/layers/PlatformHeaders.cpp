/*
 * Decides which angle-bracket includes name a platform's header and which files may hold them,
 * then scans the program's code for other files that do. StrayPlatformIncludes walks app, calc, ui
 * and vcl and skips the files IsPlatformFile accepts. It reports each remaining include that
 * IsPlatformHeader matches as "file: #include <header>".
 */
#include "PlatformHeaders.h"

#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace fs = std::filesystem;

bool IsPlatformHeader(const std::string& header) {
    // Case-insensitive. Prefixes such as FL/ or gtk match at the start; the Windows and C-library
    // names match only as a whole name ending in .h; anything under sys/ matches. So "Windows.h"
    // matches and "png.h" does not.
    static const std::regex platform(
        R"(^(FL/|X11/|atk|glib|gio/|gdk|gtk|dbus|at-spi|emscripten)|^(windows|winuser|wingdi|commctrl|shellapi|shlobj|dwmapi|shellscalingapi|uxtheme|objbase|ole2|oleacc|uiautomation)\.h$|^(langinfo|fpu_control|locale|dlfcn|unistd|poll|fcntl|strings|pthread|malloc|execinfo)\.h$|^sys/)",
        std::regex::icase);
    return std::regex_search(header, platform);
}

bool IsPlatformFile(const fs::path& relative) {
    // A folder of that name at any depth counts, so vcl/atspi/module/AtkPeers.cpp is a platform's
    // own file.
    for (const fs::path& part : relative.parent_path())
        for (std::string_view folder : {"fltk", "x11", "atspi", "win32", "web"})
            if (part == folder) return true;
    const std::string name = relative.filename().string();
    // The file name need only contain the word, with case as written.
    for (std::string_view platform : {"Posix", "Win32", "Web"})
        if (name.find(platform) != std::string::npos) return true;
    return false;
}

std::vector<std::string> StrayPlatformIncludes(const fs::path& root) {
    // Only angle-bracket includes are checked; quoted ones are never treated as platform headers.
    static const std::regex include(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::vector<std::string> stray;
    for (const char* top : {"app", "calc", "ui", "vcl"}) {
        // Top folders absent from the tree are skipped, since a recursive_directory_iterator on a
        // missing path throws.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const fs::path relative = fs::relative(entry.path(), root);
            if (IsPlatformFile(relative)) continue;
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string line; std::getline(in, line);)
                if (std::regex_search(line, m, include) && IsPlatformHeader(m[1].str()))
                    stray.push_back(relative.generic_string() + ": #include <" + m[1].str() + ">");
        }
    }
    return stray;
}

// A platform's headers stay in its own files: the toolkit's classes, the calculation, the window and
// the program entry are written once for every platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformHeaders.h"

TEST(PlatformHeaders, OnlyAPlatformsOwnFilesIncludeThem) {
    // Every stray include goes into the failure message, one per line.
    const std::vector<std::string> stray = StrayPlatformIncludes(QUARVEL_SOURCE_DIR);
    std::string list;
    for (const std::string& s : stray) list += s + "\n";
    EXPECT_TRUE(stray.empty()) << list;
}

TEST(PlatformHeaders, AreToldFromTheStandardOnes) {
    // Both spellings of windows.h must match, which relies on the case-insensitive pattern.
    for (const char* platform :
         {"FL/Fl.H", "X11/Xlib.h", "atk/atk.h", "glib.h", "dbus/dbus.h", "windows.h", "Windows.h", "commctrl.h",
          "langinfo.h", "fpu_control.h", "dlfcn.h", "sys/socket.h", "emscripten.h", "emscripten/html5.h"})
        EXPECT_TRUE(IsPlatformHeader(platform)) << platform;
    // Standard C++ headers and C wrappers such as cfenv and clocale must not match; png.h checks a
    // .h name that is on none of the lists.
    for (const char* standard : {"cstdio", "string", "cfenv", "clocale", "png.h", "filesystem", "memory"})
        EXPECT_FALSE(IsPlatformHeader(standard)) << standard;
}

TEST(PlatformHeaders, APlatformsFilesAreThoseInItsFoldersOrNamedForIt) {
    for (const char* own :
         {"vcl/fltk/FltkForm.cpp", "vcl/x11/Clipboard.cpp", "vcl/atspi/module/AtkPeers.cpp", "vcl/win32/Win32Form.cpp",
          "vcl/sysutils/FormatSettingsPosix.cpp", "vcl/sysutils/FloatingPointWin32.cpp", "vcl/web/PageElementLive.cpp",
          "vcl/sysutils/FormatSettingsWeb.cpp"})
        EXPECT_TRUE(IsPlatformFile(own)) << own;
    // StrToFloat.cpp sits in vcl/sysutils beside platform files but contains no platform's name,
    // so it is shared.
    for (const char* shared : {"vcl/components/TForm.cpp", "vcl/peers/WidgetSet.h", "vcl/sysutils/StrToFloat.cpp",
                               "app/Quarvel.cpp", "vcl/graphics/TPicture.cpp"})
        EXPECT_FALSE(IsPlatformFile(shared)) << shared;
}

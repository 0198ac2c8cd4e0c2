#include "XftDpi.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

std::optional<std::string> XftDpiResource(const char* resources) {
    if (!resources) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return std::nullopt;
    std::optional<std::string> found;
    char* type = nullptr;
    XrmValue value{};
    // The lookup Xft makes: a line for Xft.dpi itself, or a wider one such as *dpi.
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) found.emplace(value.addr);
    XrmDestroyDatabase(database);
    return found;
}

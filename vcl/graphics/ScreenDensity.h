#pragma once

#include <optional>
#include <string>
#include <vector>

// The density windows are drawn at, in pixels per inch. Layouts are designed at 96; a window is
// drawn at one to three times its designed size.
constexpr int DesignPixelsPerInch = 96;
constexpr int LeastPixelsPerInch = DesignPixelsPerInch;
constexpr int GreatestPixelsPerInch = 3 * DesignPixelsPerInch;

struct ScreenDensity {
    int pixelsPerInch = DesignPixelsPerInch;
    // The user's own scale chose it: it holds on every screen, whatever density the desktop gives one.
    bool scaleGiven = false;
    // One line for each setting that was not used because its value makes no sense, naming it.
    std::vector<std::string> ignored;
};

// The desktop's density setting as its platform names and writes it: the X resource Xft.dpi, a
// monitor's DPI.
struct DensitySetting {
    std::string name, value;
};

// The density from the user's settings: QUARVEL_SCALE (`scale`, a factor from 1 to 3; null or empty
// where it is not set) where it is given, else the desktop's setting in pixels per inch brought within
// 96 to 288, else 96. A setting whose value is no number in its range is ignored and named in
// `ignored`; a desktop's density that is a screen's but lies outside what the window is drawn at is
// brought to the nearest end, as it is no mistake.
ScreenDensity ChooseScreenDensity(const char* scale, const std::optional<DensitySetting>& desktop);

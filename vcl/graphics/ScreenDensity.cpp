#include "ScreenDensity.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "DecimalScan.h"
#include "Utf8.h"

namespace {
// Densities of real screens lie well inside these; a value outside is a mistake.
constexpr double kLeastScreenDensity = 24, kGreatestScreenDensity = 960;

// A decimal number written with a point (digits, and a fraction after the point), blanks round
// it allowed; nothing for anything else: signs, exponents, infinities, NaN. Its own arithmetic, in
// a double: std::from_chars would read it too, but it brings some 100 KiB of the library into
// every start-up.
std::optional<double> DecimalIn(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const DecimalParts parts = ScanDecimal(text);
    if (!parts.HasDigits() || !parts.sign.empty() || !parts.exponentDigits.empty() || parts.length != text.size())
        return std::nullopt;
    double value = 0, place = 1;
    for (const char digit : parts.whole) value = value * 10 + (digit - '0');
    for (const char digit : parts.fraction) value += (digit - '0') * (place /= 10);
    return value;
}

int Rounded(double pixelsPerInch) { return static_cast<int>(std::lround(pixelsPerInch)); }

// A value as the one line that names it shows it: in guillemets, control characters as '?', and
// cut short where it is long.
std::string Quoted(std::string_view value) {
    constexpr std::size_t kShown = 32;
    std::string shown(value);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "«" + Abbreviated(shown, kShown) + "»";
}
}  // namespace

ScreenDensity ChooseScreenDensity(const char* scale, const std::optional<DensitySetting>& desktop) {
    ScreenDensity density;
    // An empty variable is one that is not set.
    if (scale && *scale) {
        const std::optional<double> factor = DecimalIn(scale);
        if (factor && *factor >= 1 && *factor <= 3) {
            density.pixelsPerInch = Rounded(*factor * DesignPixelsPerInch);
            density.scaleGiven = true;
            return density;
        }
        density.ignored.push_back("QUARVEL_SCALE " + Quoted(scale) + " не учитывается: масштаб — число от 1 до 3");
    }
    if (desktop) {
        const std::optional<double> dpi = DecimalIn(desktop->value);
        if (dpi && *dpi >= kLeastScreenDensity && *dpi <= kGreatestScreenDensity) {
            density.pixelsPerInch = std::clamp(Rounded(*dpi), LeastPixelsPerInch, GreatestPixelsPerInch);
            return density;
        }
        density.ignored.push_back(desktop->name + " " + Quoted(desktop->value) +
                                  " не учитывается: плотность экрана — число от 24 до 960 точек на дюйм");
    }
    return density;
}

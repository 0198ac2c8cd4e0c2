#include "DecimalReading.h"

#include <locale.h>

#include <cstdlib>

namespace {

// The C locale, for strtold_l: the text handed to it always uses a point.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

long double ReadDecimal(const std::string& decimal) { return strtold_l(decimal.c_str(), nullptr, CLocale()); }

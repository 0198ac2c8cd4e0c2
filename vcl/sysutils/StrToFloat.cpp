#include "StrToFloat.h"

#include <cmath>
#include <string>

#include "DecimalReading.h"
#include "DecimalScan.h"
#include "Exception.h"
#include "ExtendedRounding.h"
#include "Utf8.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The error quotes what was entered, shortened when it is too long to read in a message box.
[[noreturn]] void Reject(std::string_view text) {
    throw EConvertError("«" + Abbreviated(text) + "» не является правильным числом");
}

// Rewrites the number the user wrote in the C syntax ReadDecimal reads: sign, digits, a point,
// digits, exponent. Returns false where the text is not such a number. A point is a decimal
// separator too unless the locale groups digits with it.
bool ToCSyntax(std::string_view number, const TFormatSettings& settings, std::string& out) {
    const DecimalParts parts = ScanDecimal(number, settings.DecimalSeparator, settings.ThousandSeparator != ".");
    if (!parts.HasDigits() || parts.length != number.size()) return false;
    out.append(parts.sign).append(parts.whole);
    if (!parts.fraction.empty()) out.append(".").append(parts.fraction);
    if (!parts.exponentDigits.empty()) out.append("e").append(parts.exponentSign).append(parts.exponentDigits);
    return true;
}

}  // namespace

long double StrToFloat(std::string_view text, const TFormatSettings& settings) {
    std::string_view number = text;
    while (!number.empty() && IsBlank(number.front())) number.remove_prefix(1);
    while (!number.empty() && IsBlank(number.back())) number.remove_suffix(1);

    // Nothing to quote: the message says what is missing instead.
    if (number.empty()) throw EConvertError("Поле ввода пусто: введите число");

    std::string cSyntax;
    cSyntax.reserve(number.size());
    if (!ToCSyntax(number, settings, cSyntax)) Reject(text);

    const long double value = RoundToExtendedPrecision(ReadDecimal(cSyntax), cSyntax);
    // An infinity is a number beyond the extended range; a number too small for it is accepted as
    // the zero or subnormal number it rounds to.
    if (std::isinf(value)) Reject(text);
    return value;
}

#include "FormatSettings.h"

#include <emscripten.h>

#include <array>

// The browser knows a language's numbers through Intl, which musl's locales (C alone) do not.
// Writes the decimal separator, a newline and the grouping separator of `name` ("ru_RU.UTF-8", the
// BCP 47 tag "ru-RU", or "" for the browser's own language; under node, the one its environment
// names) into `out`, in UTF-8; nothing where Intl knows no such language.
// clang-format off
EM_JS(void, WriteNumberSeparators, (const char* name, char* out, int size), {
    let tag = UTF8ToString(name).replace(/[.@].*/, "").replace(/_/g, "-");
    if (tag === "") tag = typeof navigator === "object" ? navigator.language : undefined;
    let text = "";
    try {
        if (tag === undefined || Intl.NumberFormat.supportedLocalesOf([tag]).length > 0) {
            const parts = new Intl.NumberFormat(tag).formatToParts(1234567.5);
            const part = type => (parts.find(p => p.type === type) || {value: ""}).value;
            text = part("decimal") + "\n" + part("group");
        }
    } catch (e) {
        // a name that is no language tag ("C", "POSIX") has the C conventions
    }
    stringToUTF8(text, out, size);
});
// clang-format on

TFormatSettings TFormatSettings::FromLocale(const std::string& localeName) {
    TFormatSettings settings;
    std::array<char, 32> separators{};  // each holds at most three characters
    WriteNumberSeparators(localeName.c_str(), separators.data(), static_cast<int>(separators.size()));
    const std::string text = separators.data();
    const auto newline = text.find('\n');
    if (newline == std::string::npos) return settings;
    if (newline > 0) settings.DecimalSeparator = text.substr(0, newline);
    settings.ThousandSeparator = text.substr(newline + 1);
    return settings;
}

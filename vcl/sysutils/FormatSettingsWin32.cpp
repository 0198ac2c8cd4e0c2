#include "FormatSettings.h"

#include <windows.h>

namespace {

// Windows writes a locale's name "ru-RU"; the POSIX name "ru_RU.UTF-8" (or "ru_RU@euro") is read as
// that too, so that the same names serve on both systems.
std::wstring WindowsLocaleName(const std::string& name) {
    std::wstring wide;
    for (const char c : name.substr(0, name.find_first_of(".@")))
        wide += c == '_' ? L'-' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}

// One item of a locale's data, in UTF-8; false where Windows knows no such locale.
bool LocaleText(const wchar_t* locale, LCTYPE item, std::string& text) {
    wchar_t wide[16];  // the separators hold at most three characters
    const int length = GetLocaleInfoEx(locale, item, wide, 16);
    if (length <= 0) return false;
    char utf8[64];
    const int characters = length - 1;  // without the terminating null; none where the item is empty
    const int bytes =
        characters > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, characters, utf8, sizeof utf8, nullptr, nullptr) : 0;
    text.assign(utf8, static_cast<std::size_t>(bytes));
    return true;
}

}  // namespace

TFormatSettings TFormatSettings::FromLocale(const std::string& localeName) {
    TFormatSettings settings;
    // "" is the user's locale as the regional settings make it, with any separator the user chose
    // there; a name Windows does not know gives the C conventions.
    const std::wstring name = WindowsLocaleName(localeName);
    const wchar_t* locale = localeName.empty() ? LOCALE_NAME_USER_DEFAULT : name.c_str();
    std::string decimal, thousand;
    if (!LocaleText(locale, LOCALE_SDECIMAL, decimal) || !LocaleText(locale, LOCALE_STHOUSAND, thousand))
        return settings;
    if (!decimal.empty()) settings.DecimalSeparator = decimal;
    settings.ThousandSeparator = thousand;
    return settings;
}

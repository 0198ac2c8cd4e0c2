/*
 * Converts between UTF-8 and UTF-16 with Windows' code page calls, and counts code points in a
 * UTF-16 prefix.
 */
#include "Win32Text.h"

#include <windows.h>

#include <algorithm>

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // The first call measures, the second fills; the length holds no terminator.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    std::string utf8(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

int CharactersIn(std::wstring_view text, int units) {
    // Negative units count as 0; substr stops at the text's end.
    const std::wstring_view prefix = text.substr(0, static_cast<std::size_t>(std::max(units, 0)));
    // Every unit starts a character but the second half of a pair.
    return static_cast<int>(
        std::count_if(prefix.begin(), prefix.end(), [](wchar_t unit) { return unit < 0xDC00 || unit > 0xDFFF; }));
}

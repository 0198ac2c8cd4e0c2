// Output of the Windows test helpers: UTF-8 lines on standard output, written as bytes, so that
// the Linux side reads the Russian text as it is, whatever code page the console would use.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

inline std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

inline void PrintLine(std::wstring_view line) {
    const std::string bytes = Utf8(line) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Fields joined by tabs, the helpers' one format.
template <typename... Fields>
void PrintFields(const Fields&... fields) {
    std::wstring line;
    ((line += fields, line += L'\t'), ...);
    line.pop_back();
    PrintLine(line);
}

// VALUE in hexadecimal capitals, at least DIGITS of them.
inline std::wstring Hex(unsigned long value, std::size_t digits = 1) {
    std::wstring text;
    do {
        text.insert(text.begin(), L"0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0 || text.size() < digits);
    return text;
}

#pragma once

// The probe's lines: UTF-8, one item a line, fields separated by tabs. A backslash, tab, line feed
// or carriage return inside a field is written \\, \t, \n or \r, so that every line splits on its
// tabs whatever a window's text holds.

#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace probe {

inline std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// A field that may hold any text.
inline std::string Field(std::wstring_view text) {
    std::string field;
    for (const char c : Utf8(text)) {
        switch (c) {
        case '\\': field += "\\\\"; break;
        case '\t': field += "\\t"; break;
        case '\n': field += "\\n"; break;
        case '\r': field += "\\r"; break;
        default: field += c;
        }
    }
    return field;
}

// A window, menu or process handle as the probe's other commands take it back.
inline std::string Handle(const void* handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(handle)));
    return text;
}

// left,top,right,bottom: right and bottom lie just outside, as in Win32's RECT.
inline std::string Rect(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
    return text;
}

// The names of the flags that are set, comma-separated; "-" when none is.
struct Flag {
    bool set;
    const char* name;
};
inline std::string Flags(std::initializer_list<Flag> flags) {
    std::string text;
    for (const Flag& flag : flags) {
        if (!flag.set) continue;
        if (!text.empty()) text += ',';
        text += flag.name;
    }
    return text.empty() ? "-" : text;
}

// Writes the probe's text as it is, unbuffered: a listener reads each line as it comes.
inline void Write(const std::string& text, DWORD stream = STD_OUTPUT_HANDLE) {
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Says on standard error why the probe could not do what it was asked, and gives its exit status.
inline int Fail(const std::string& why) {
    Write("quarvel_win32_probe: " + why + "\n", STD_ERROR_HANDLE);
    return 1;
}

inline std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) line += field + '\t';
    line.back() = '\n';
    return line;
}

}  // namespace probe

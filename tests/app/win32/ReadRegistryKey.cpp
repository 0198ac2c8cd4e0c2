// Prints the values of a key under HKEY_LOCAL_MACHINE, in the 64-bit view, as tab-separated UTF-8
// lines, for a test to compare; the registry's own reg.exe prints in the console's code page.
//
//     read_registry_key KEY
//
//     value  NAME  REG_SZ | REG_EXPAND_SZ | REG_DWORD | other  DATA (text, or the number in decimal)
//
// Exits 3 when the key is not there, 1 on any other error.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Utf8Output.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: read_registry_key KEY\n", stderr);
        return 2;
    }
    HKEY key = nullptr;
    const LSTATUS opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, argv[1], 0, KEY_READ | KEY_WOW64_64KEY, &key);
    if (opened == ERROR_FILE_NOT_FOUND) return 3;
    if (opened != ERROR_SUCCESS) {
        std::fprintf(stderr, "read_registry_key: cannot open the key (error %ld)\n", static_cast<long>(opened));
        return 1;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256, type = 0, size = 0;
        LSTATUS status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &size);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) return 1;
        std::vector<BYTE> data(size + sizeof(wchar_t));
        nameLength = 256;
        status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &size);
        if (status != ERROR_SUCCESS) return 1;
        if (type == REG_SZ || type == REG_EXPAND_SZ) {
            std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
            while (!text.empty() && text.back() == L'\0') text.pop_back();
            PrintFields(L"value", name, type == REG_SZ ? L"REG_SZ" : L"REG_EXPAND_SZ", text);
        } else if (type == REG_DWORD && size == sizeof(DWORD)) {
            DWORD number;
            std::memcpy(&number, data.data(), sizeof number);
            PrintFields(L"value", name, L"REG_DWORD", std::to_wstring(number));
        } else {
            PrintFields(L"value", name, L"other", std::to_wstring(type));
        }
    }
    RegCloseKey(key);
    return 0;
}

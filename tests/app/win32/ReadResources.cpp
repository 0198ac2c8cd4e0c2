// Reads an executable's resources the way Windows and Explorer read them, and prints them as
// tab-separated UTF-8 lines, for a test to compare with what the project says:
//
//     read_resources FILE
//
//     resource     TYPE NAME LANGUAGE BYTES CRC32  every resource of the file, in Windows' order
//     translation  LANGUAGE CODEPAGE               VarFileInfo\Translation, through VerQueryValueW
//     table        NAME                            each block of StringFileInfo
//     string       TABLE KEY VALUE                 each string of the block, through VerQueryValueW
//     fixed        FIELD VALUE                     VS_FIXEDFILEINFO: versions dotted, the rest hex
//     icon         GROUP WIDTH HEIGHT COLOURS BITS ID BYTES CRC32 DECODED_WIDTH DECODED_HEIGHT
//                                                  each image of each icon group, as Windows makes
//                                                  an icon of it (CreateIconFromResourceEx)
//     shell-icon   large|small WIDTH HEIGHT        what ExtractIconExW gives for the file's icon 0
//
// Types and names are numbers where they are numbers; languages and code pages are 4 hex digits.
// Exits 1 with a message on standard error when the file cannot be read.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Utf8Output.h"

namespace {

std::wstring Number(unsigned long value) { return std::to_wstring(value); }

std::wstring ResourceName(LPCWSTR name) {
    return IS_INTRESOURCE(name) ? Number(static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(name))) : name;
}

// The same checksum as zlib's crc32, so that the test can compute it on the .ico's images.
std::uint32_t Crc32(const BYTE* bytes, DWORD size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (DWORD i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Resource names and types, kept as Windows passes them to the callbacks: numbers or strings.
struct Name {
    bool isNumber;
    ULONG_PTR number;
    std::wstring text;
    LPCWSTR get() const { return isNumber ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

Name Keep(LPCWSTR name) {
    if (IS_INTRESOURCE(name)) return {true, reinterpret_cast<ULONG_PTR>(name), {}};
    return {false, 0, name};
}

std::vector<Name> Types(HMODULE module) {
    std::vector<Name> types;
    EnumResourceTypesW(
        module,
        [](HMODULE, LPWSTR type, LONG_PTR list) -> BOOL {
            reinterpret_cast<std::vector<Name>*>(list)->push_back(Keep(type));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&types));
    return types;
}

std::vector<Name> Names(HMODULE module, LPCWSTR type) {
    std::vector<Name> names;
    EnumResourceNamesW(
        module, type,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
            reinterpret_cast<std::vector<Name>*>(list)->push_back(Keep(name));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::vector<WORD> Languages(HMODULE module, LPCWSTR type, LPCWSTR name) {
    std::vector<WORD> languages;
    EnumResourceLanguagesW(
        module, type, name,
        [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) -> BOOL {
            reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

void PrintInventory(HMODULE module) {
    for (const Name& type : Types(module)) {
        for (const Name& name : Names(module, type.get())) {
            for (WORD language : Languages(module, type.get(), name.get())) {
                HRSRC found = FindResourceExW(module, type.get(), name.get(), language);
                const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
                const DWORD size = bytes ? SizeofResource(module, found) : 0;
                PrintFields(L"resource", ResourceName(type.get()), ResourceName(name.get()), Hex(language, 4),
                            Number(size), Hex(bytes ? Crc32(bytes, size) : 0, 8));
            }
        }
    }
}

// The group directory of an icon resource, as the resource compiler writes it.
#pragma pack(push, 2)
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
struct GroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

std::wstring Side(BYTE stored) { return Number(stored == 0 ? 256 : stored); }  // 0 stands for 256

void PrintIconGroups(HMODULE module) {
    for (const Name& group : Names(module, RT_GROUP_ICON)) {
        HRSRC found = FindResourceW(module, group.get(), RT_GROUP_ICON);
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        const DWORD size = SizeofResource(module, found);
        if (bytes == nullptr || size < sizeof(GroupHeader)) continue;
        GroupHeader header;
        std::memcpy(&header, bytes, sizeof header);
        for (WORD i = 0; i < header.count && sizeof header + (i + 1u) * sizeof(GroupEntry) <= size; ++i) {
            GroupEntry entry;
            std::memcpy(&entry, bytes + sizeof header + i * sizeof(GroupEntry), sizeof entry);
            HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entry.id), RT_ICON);
            auto* data = static_cast<BYTE*>(LockResource(LoadResource(module, image)));
            const DWORD imageSize = image ? SizeofResource(module, image) : 0;
            std::wstring decodedWidth = L"-", decodedHeight = L"-";
            if (data != nullptr) {
                const int side = entry.width == 0 ? 256 : entry.width;
                if (HICON icon = CreateIconFromResourceEx(data, imageSize, TRUE, 0x00030000, side, side, 0)) {
                    ICONINFO info{};
                    BITMAP bitmap{};
                    if (GetIconInfo(icon, &info) && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
                        decodedWidth = Number(static_cast<unsigned long>(bitmap.bmWidth));
                        decodedHeight = Number(static_cast<unsigned long>(bitmap.bmHeight));
                    }
                    if (info.hbmColor) DeleteObject(info.hbmColor);
                    if (info.hbmMask) DeleteObject(info.hbmMask);
                    DestroyIcon(icon);
                }
            }
            PrintFields(L"icon", ResourceName(group.get()), Side(entry.width), Side(entry.height),
                        Number(entry.colours), Number(entry.bits), Number(entry.id), Number(imageSize),
                        Hex(data ? Crc32(data, imageSize) : 0, 8), decodedWidth, decodedHeight);
        }
    }
}

void PrintShellIcons(const std::wstring& file) {
    HICON large = nullptr, small = nullptr;
    if (ExtractIconExW(file.c_str(), 0, &large, &small, 1) == 0) return;
    for (auto [which, icon] : {std::pair{L"large", large}, std::pair{L"small", small}}) {
        ICONINFO info{};
        BITMAP bitmap{};
        if (icon && GetIconInfo(icon, &info) && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
            PrintFields(L"shell-icon", which, Number(static_cast<unsigned long>(bitmap.bmWidth)),
                        Number(static_cast<unsigned long>(bitmap.bmHeight)));
        }
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (icon) DestroyIcon(icon);
    }
}

// One node of the version record: a key, a value and children, each aligned to 32 bits from the
// record's start.
struct Node {
    std::wstring key;
    const BYTE* children = nullptr;
    const BYTE* end = nullptr;
};

const BYTE* Aligned(const BYTE* base, const BYTE* at) { return base + ((at - base + 3) & ~3); }

bool ReadNode(const BYTE* base, const BYTE* at, const BYTE* limit, Node& node) {
    if (limit - at < 6) return false;
    WORD length, valueLength, type;
    std::memcpy(&length, at, 2);
    std::memcpy(&valueLength, at + 2, 2);
    std::memcpy(&type, at + 4, 2);
    if (length < 6 || length > limit - at) return false;
    node.end = at + length;
    const BYTE* key = at + 6;
    node.key.clear();
    for (; key + 2 <= node.end; key += 2) {
        wchar_t c;
        std::memcpy(&c, key, 2);
        if (c == 0) break;
        node.key += c;
    }
    const BYTE* value = Aligned(base, key + 2);
    const std::ptrdiff_t valueBytes = type == 1 ? 2 * valueLength : valueLength;  // text counts characters
    node.children = std::min(node.end, Aligned(base, value + valueBytes));
    return true;
}

std::vector<Node> Children(const BYTE* base, const Node& parent) {
    std::vector<Node> children;
    for (const BYTE* at = parent.children; at < parent.end;) {
        Node child;
        if (!ReadNode(base, at, parent.end, child)) break;
        children.push_back(child);
        at = Aligned(base, child.end);
    }
    return children;
}

std::wstring Dotted(DWORD high, DWORD low) {
    return Number(HIWORD(high)) + L"." + Number(LOWORD(high)) + L"." + Number(HIWORD(low)) + L"." + Number(LOWORD(low));
}

bool PrintVersionRecord(const std::wstring& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return false;
    std::vector<BYTE> record(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, record.data())) return false;

    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length)) {
        for (UINT i = 0; i + 4 <= length; i += 4) {
            WORD pair[2];
            std::memcpy(pair, static_cast<BYTE*>(value) + i, 4);
            PrintFields(L"translation", Hex(pair[0], 4), Hex(pair[1], 4));
        }
    }

    // Which keys the block holds, walked from the record; each value read back as Windows reads it.
    const BYTE* base = record.data();
    Node root;
    if (ReadNode(base, base, base + size, root)) {
        for (const Node& child : Children(base, root)) {
            if (child.key != L"StringFileInfo") continue;
            for (const Node& table : Children(base, child)) {
                PrintFields(L"table", table.key);
                for (const Node& string : Children(base, table)) {
                    const std::wstring path = L"\\StringFileInfo\\" + table.key + L"\\" + string.key;
                    std::wstring text = L"(unreadable)";
                    if (VerQueryValueW(record.data(), path.c_str(), &value, &length)) {
                        text.assign(static_cast<const wchar_t*>(value), length);
                        while (!text.empty() && text.back() == L'\0') text.pop_back();
                    }
                    PrintFields(L"string", table.key, string.key, text);
                }
            }
        }
    }

    if (VerQueryValueW(record.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        VS_FIXEDFILEINFO fixed;
        std::memcpy(&fixed, value, sizeof fixed);
        PrintFields(L"fixed", L"Signature", Hex(fixed.dwSignature));
        PrintFields(L"fixed", L"FileVersion", Dotted(fixed.dwFileVersionMS, fixed.dwFileVersionLS));
        PrintFields(L"fixed", L"ProductVersion", Dotted(fixed.dwProductVersionMS, fixed.dwProductVersionLS));
        PrintFields(L"fixed", L"FileFlagsMask", Hex(fixed.dwFileFlagsMask));
        PrintFields(L"fixed", L"FileFlags", Hex(fixed.dwFileFlags));
        PrintFields(L"fixed", L"FileOS", Hex(fixed.dwFileOS));
        PrintFields(L"fixed", L"FileType", Hex(fixed.dwFileType));
        PrintFields(L"fixed", L"FileSubtype", Hex(fixed.dwFileSubtype));
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: read_resources FILE\n", stderr);
        return 2;
    }
    const std::wstring file = argv[1];
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        std::fprintf(stderr, "read_resources: cannot open %s (error %lu)\n", Utf8(file).c_str(), GetLastError());
        return 1;
    }
    PrintInventory(module);
    PrintIconGroups(module);
    FreeLibrary(module);
    if (!PrintVersionRecord(file)) {
        std::fprintf(stderr, "read_resources: %s has no readable version record\n", Utf8(file).c_str());
        return 1;
    }
    PrintShellIcons(file);
    return 0;
}

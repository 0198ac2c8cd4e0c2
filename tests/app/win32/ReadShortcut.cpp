// Prints what a shortcut (.lnk) holds, read through the shell's own IShellLink, as tab-separated
// UTF-8 lines, for a test to compare:
//
//     read_shortcut FILE
//
//     target       PATH
//     arguments    TEXT
//     directory    PATH        the working folder
//     icon         PATH INDEX
//     description  TEXT        the hint the Start menu shows
//     show         NUMBER      SW_SHOWNORMAL is 1
//
// Exits 1 when the file is no shortcut that the shell can read.
#include <windows.h>
// after windows.h, which they need
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>

#include "Utf8Output.h"

namespace {

int Read(const wchar_t* file) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(
            CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(&link))))
        return 1;
    IPersistFile* persist = nullptr;
    int result = 1;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        if (SUCCEEDED(persist->Load(file, STGM_READ))) {
            wchar_t text[INFOTIPSIZE];
            int iconIndex = 0, show = 0;
            if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH))) PrintFields(L"target", text);
            if (SUCCEEDED(link->GetArguments(text, INFOTIPSIZE))) PrintFields(L"arguments", text);
            if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) PrintFields(L"directory", text);
            if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &iconIndex)))
                PrintFields(L"icon", text, std::to_wstring(iconIndex));
            if (SUCCEEDED(link->GetDescription(text, INFOTIPSIZE))) PrintFields(L"description", text);
            if (SUCCEEDED(link->GetShowCmd(&show))) PrintFields(L"show", std::to_wstring(show));
            result = 0;
        }
        persist->Release();
    }
    link->Release();
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: read_shortcut FILE\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = Read(argv[1]);
    CoUninitialize();
    if (result != 0) std::fputs("read_shortcut: not a shortcut the shell can read\n", stderr);
    return result;
}

/*
 * Loads COM, oleacc and oleaut32 the first time a reader is answered, starting COM
 * apartment-threaded on the calling thread. The functions are kept in one static record, which
 * LoadOleacc hands out only when all three were found. StopServingReaders stops COM where it was
 * started here and resets the record, so the next call loads again.
 */
#include "Win32Oleacc.h"

#include "Win32Text.h"

namespace {
template <class Function>
void Load(HMODULE module, const char* name, Function& function) {
    // A null module gives a null function; the cast through void* turns FARPROC into the
    // function's type.
    function = module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// What was loaded, and whether COM was started here; the libraries stay with the process.
struct Loaded {
    bool tried = false;
    bool whole = false;
    decltype(&CoUninitialize) uninitialize = nullptr;
    Oleacc oleacc;
};
Loaded loaded;

void LoadNow() {
    // Marked first, so a failed load is not tried again.
    loaded.tried = true;
    decltype(&CoInitializeEx) initialize = nullptr;
    const HMODULE com = LoadLibraryW(L"ole32.dll");
    Load(com, "CoInitializeEx", initialize);
    Load(com, "CoUninitialize", loaded.uninitialize);
    // COM in this thread's apartment, as the windows are: a reader's calls come through their loop.
    if (!initialize || !loaded.uninitialize || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED))) {
        // Cleared so that StopServingReaders does not stop COM that was not started here.
        loaded.uninitialize = nullptr;
        return;
    }
    const HMODULE library = LoadLibraryW(L"oleacc.dll");
    Load(library, "LresultFromObject", loaded.oleacc.lresultFromObject);
    Load(library, "CreateStdAccessibleObject", loaded.oleacc.createStdAccessibleObject);
    Load(LoadLibraryW(L"oleaut32.dll"), "SysAllocString", loaded.oleacc.sysAllocString);
    // Whole only when all three functions were found.
    loaded.whole =
        loaded.oleacc.lresultFromObject && loaded.oleacc.createStdAccessibleObject && loaded.oleacc.sysAllocString;
}
}  // namespace

const Oleacc* LoadOleacc() {
    if (!loaded.tried) LoadNow();
    return loaded.whole ? &loaded.oleacc : nullptr;
}

void StopServingReaders() {
    if (loaded.uninitialize) loaded.uninitialize();
    // Resetting `tried` lets the next LoadOleacc load again.
    loaded = Loaded{};
}

LRESULT AnswerWithObject(IAccessible* object, WPARAM wParam) {
    const Oleacc* oleacc = LoadOleacc();
    // 0 where the library is missing or the object is null.
    return oleacc && object ? oleacc->lresultFromObject(IID_IAccessible, wParam, object) : 0;
}

BSTR ReaderString(const std::string& text) {
    const Oleacc* oleacc = LoadOleacc();
    return oleacc && !text.empty() ? oleacc->sysAllocString(Widen(text).c_str()) : nullptr;
}

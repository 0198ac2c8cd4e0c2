#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <string>

// What answering screen readers takes from COM and Windows' accessibility library (oleacc): loaded
// when a reader first asks a window for its tree, never at start-up. COM is started on the calling
// thread, the windows' own, before any object is handed out: another process's reader can then
// call the objects there.
struct Oleacc {
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&SysAllocString) sysAllocString = nullptr;
};

// The library, loaded the first time; null where it cannot be (it is not tried again).
const Oleacc* LoadOleacc();
// The display closes: COM, where it was started here, is stopped, its objects cut off from the
// readers that held them; a display opened again starts it again when a reader asks.
void StopServingReaders();

// The answer to WM_GETOBJECT for `object`, or 0 where there is no library.
LRESULT AnswerWithObject(IAccessible* object, WPARAM wParam);
// A BSTR of UTF-8 text for a reader, which frees it; null for empty text.
BSTR ReaderString(const std::string& text);

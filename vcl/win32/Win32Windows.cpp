/*
 * Keeps what the Win32 windows share: the module, one-time registration of the widget set's
 * classes, the first error a window procedure kept until the loop raises it, and the loop's
 * listener.
 */
#include "Win32Windows.h"

namespace {
std::exception_ptr keptError;
LoopEvents* loopListener = nullptr;
}  // namespace

HINSTANCE ModuleInstance() { return GetModuleHandleW(nullptr); }

const wchar_t* OwnWindowClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    // A class already registered is reused, so later calls with the same name register nothing.
    if (GetClassInfoExW(ModuleInstance(), name, &known)) return name;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ModuleInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
    return name;
}

void KeepError(std::exception_ptr error) {
    // The first error is the one to report; what followed from it adds nothing.
    if (!keptError) keptError = std::move(error);
}

void RaiseKeptError() {
    // Emptied before rethrowing, so the next message starts with no kept error.
    if (std::exception_ptr error = std::exchange(keptError, nullptr)) std::rethrow_exception(error);
}

LoopEvents* LoopListener() { return loopListener; }
void SetLoopListener(LoopEvents* events) { loopListener = events; }

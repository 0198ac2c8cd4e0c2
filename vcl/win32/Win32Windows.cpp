#include "Win32Windows.h"

namespace {
std::exception_ptr keptError;
InputObserver* inputObserver = nullptr;
bool followsMonitorDensity = false;
}  // namespace

HINSTANCE ModuleInstance() { return GetModuleHandleW(nullptr); }

const wchar_t* OwnWindowClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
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
    if (std::exception_ptr error = std::exchange(keptError, nullptr)) std::rethrow_exception(error);
}

InputObserver* Observer() { return inputObserver; }
void SetObserver(InputObserver* observer) { inputObserver = observer; }

bool FollowsMonitorDensity() { return followsMonitorDensity; }
void SetFollowsMonitorDensity(bool follows) { followsMonitorDensity = follows; }

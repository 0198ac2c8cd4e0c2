#pragma once

// What the Win32 widget set's windows share: the module, its own window classes, the program's
// message window, errors kept across Windows' frames, and who hears of the loop and the user's input.
#include <windows.h>

#include <exception>
#include <unordered_map>
#include <utility>

class LoopEvents;

// The executable's module, whose windows these are.
HINSTANCE ModuleInstance();

// Registers a window class of the widget set's own the first time, and gives back its name.
const wchar_t* OwnWindowClass(const wchar_t* name, WNDPROC procedure);

// The program's message-only window, made when first needed: posted messages and timers come to it,
// and controls that no form holds wait in it (a child window needs a parent). It goes when the
// display closes, once no control is left in it.
HWND MessageWindow();
void DestroyMessageWindow();
// The display closes: the loop ends after the message under way where it runs, and the message
// window goes once it has.
void EndLoop();
// Waits for the thread's next message and handles it, as the loop does: the application sees it on
// its way, Tab goes to its form, an error kept on the way is raised. False on WM_QUIT.
bool HandleNextMessage();

// The objects of one kind that the program's windows show, found by their window in the program's
// own memory: a window's properties (GetPropW) are asked of Wine's server, one round trip each,
// and a window procedure asks for its object at every message.
template <class T>
class WindowTable {
public:
    void Add(HWND window, T* object) { table_[window] = object; }
    void Remove(HWND window) { table_.erase(window); }
    T* Find(HWND window) const {
        const auto found = table_.find(window);
        return found == table_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<HWND, T*> table_;
};

// An error the toolkit raised in a window procedure must not unwind through Windows' frames: it is
// kept, and the loop raises it again once the message has been dispatched.
void KeepError(std::exception_ptr error);
void RaiseKeptError();

template <class Call>
LRESULT Guarded(Call&& call, LRESULT failed = 0) noexcept {
    try {
        return std::forward<Call>(call)();
    } catch (...) {
        KeepError(std::current_exception());
        return failed;
    }
}

// The widget set's own messages to its windows.
constexpr UINT kBarChangedMessage = WM_APP + 1;  // to a form: its menu bar's items changed
constexpr UINT kDrawnMessage = WM_APP + 2;       // to a form: its first frame has been drawn
constexpr UINT kFocusBackMessage = WM_APP + 3;   // to a form: the keyboard comes back to its control

// Who hears of the loop's timers and posted messages, and sees the user's input on its way (the
// application), from when the display opens until it closes; null meanwhile.
LoopEvents* LoopListener();
void SetLoopListener(LoopEvents* events);

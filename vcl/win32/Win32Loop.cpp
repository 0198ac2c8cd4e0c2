// The program's loop on Windows': posted messages and timers on the program's message window, and
// every message the thread gets passing the application on its way to its window.
#include <windows.h>
#include <windowsx.h>

#include <chrono>
#include <cmath>

#include "LoopEvents.h"
#include "WidgetSet.h"
#include "Win32Form.h"
#include "Win32WindowedControl.h"
#include "Win32Windows.h"

namespace {
constexpr UINT kPostedMessage = WM_APP + 1;  // to the message window: a posted message
constexpr UINT_PTR kLoopTimer = 1;           // the message window's one timer

HWND messageWindow = nullptr;
bool looping = false, closing = false;

LRESULT CALLBACK MessageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result = 0; AnswerControlMessage(message, wParam, lParam, result)) return result;
    switch (message) {
    case kPostedMessage:
        return Guarded([] {
            if (LoopEvents* events = LoopListener()) events->Posted();
            return 0;
        });
    case WM_TIMER:
        // One-shot: Windows' timers repeat until killed.
        KillTimer(window, wParam);
        return Guarded([] {
            if (LoopEvents* events = LoopListener()) events->TimerExpired();
            return 0;
        });
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The window the pointer was last seen over, whose leaving Windows reports (TrackMouseEvent).
HWND tracked = nullptr;
bool trackedFrame = false;

void Track(HWND window, bool frame) {
    if (window == tracked && frame == trackedFrame) return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE | (frame ? TME_NONCLIENT : 0);
    track.hwndTrack = window;
    TrackMouseEvent(&track);
    tracked = window;
    trackedFrame = frame;
}

// The pointer over one of the program's windows: over a form's (its frame and menu bar included),
// at a point of its client area, or over one that is no form's (a hint's).
void PointerMoved(LoopEvents& observer, const MSG& message) {
    const bool frame = message.message == WM_NCMOUSEMOVE;
    POINT screen{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (!frame) ClientToScreen(message.hwnd, &screen);
    Track(message.hwnd, frame);
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    Win32Form* form = Win32Form::Of(root);
    POINT client = screen;
    if (form) ScreenToClient(form->Handle(), &client);
    observer.PointerMoved(form, client.x, client.y, screen.x, screen.y);
}

// Leaving one of the program's windows for another of them is no leaving.
void PointerLeaving(LoopEvents& observer, HWND window) {
    if (window == tracked) tracked = nullptr;
    POINT at{};
    GetCursorPos(&at);
    const HWND under = WindowFromPoint(at);
    if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) observer.PointerLeft();
}

void Observe(const MSG& message) {
    LoopEvents* observer = LoopListener();
    if (!observer) return;
    switch (message.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: PointerMoved(*observer, message); break;
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE: PointerLeaving(*observer, message.hwnd); break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCXBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: observer->ButtonOrKey(); break;
    default: break;
    }
}

// Tab, and Shift+Tab, that no control takes: the form moves the focus.
bool TabTaken(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    Win32Form* form = Win32Form::Of(GetAncestor(message.hwnd, GA_ROOT));
    if (!form) return false;
    form->Events().TabPressed();
    return true;
}
}  // namespace

HWND MessageWindow() {
    if (!messageWindow)
        messageWindow = CreateWindowExW(0, OwnWindowClass(L"QuarvelMessages", MessageProcedure), L"", 0, 0, 0, 0, 0,
                                        HWND_MESSAGE, nullptr, ModuleInstance(), nullptr);
    return messageWindow;
}

// A message window that goes takes its timers and posted messages with it.
void DestroyMessageWindow() {
    if (!messageWindow) return;
    DestroyWindow(messageWindow);
    messageWindow = nullptr;
}

void EndLoop() {
    // The loop that runs ends after the message under way; what the display kept goes after it.
    if (looping) {
        closing = true;
        PostQuitMessage(0);
    } else {
        DestroyMessageWindow();
    }
}

namespace widget_set {

void Post() { PostMessageW(MessageWindow(), kPostedMessage, 0, 0); }

// Windows' timers run from USER_TIMER_MINIMUM to USER_TIMER_MAXIMUM milliseconds; rounded up, one
// never runs out before its time. Set again, the timer runs from then.
void StartTimer(double seconds) {
    const double milliseconds = std::ceil(seconds * 1000);
    UINT elapse = USER_TIMER_MINIMUM;
    if (milliseconds >= USER_TIMER_MAXIMUM)
        elapse = USER_TIMER_MAXIMUM;
    else if (milliseconds > USER_TIMER_MINIMUM)
        elapse = static_cast<UINT>(milliseconds);
    SetTimer(MessageWindow(), kLoopTimer, elapse, nullptr);
}

void StopTimer() {
    if (messageWindow) KillTimer(messageWindow, kLoopTimer);
}

double Clock() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

bool RunLoop() {
    looping = true;
    closing = false;
    struct Left {
        ~Left() {
            looping = false;
            if (closing) DestroyMessageWindow();
        }
    } left;
    while (HandleNextMessage()) {}
    return true;
}

}  // namespace widget_set

bool HandleNextMessage() {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) return false;  // WM_QUIT, or no message queue
    Observe(message);
    if (!TabTaken(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    RaiseKeptError();
    return true;
}

// The program's loop on Windows': posted jobs and timers on the program's message window, and every
// message the thread gets passing the input observer on its way to its window.
#include <windows.h>
#include <windowsx.h>

#include <deque>
#include <map>

#include "InputObserver.h"
#include "WidgetSet.h"
#include "Win32Control.h"
#include "Win32Form.h"
#include "Win32HintWindow.h"
#include "Win32Windows.h"

namespace {
constexpr UINT kRunPostedMessage = WM_APP + 1;  // to the message window: a posted job waits

// Never destroyed: the application stops its timers as the program ends, after other statics go.
std::deque<std::function<void()>>& Posted() {
    static auto* posted = new std::deque<std::function<void()>>;
    return *posted;
}

std::map<widget_set::TimerId, std::function<void()>>& Timers() {
    static auto* timers = new std::map<widget_set::TimerId, std::function<void()>>;
    return *timers;
}

LRESULT CALLBACK MessageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result = 0; AnswerControlMessage(message, wParam, lParam, result)) return result;
    switch (message) {
    case kRunPostedMessage:
        return Guarded([] {
            if (Posted().empty()) return 0;
            const std::function<void()> job = std::move(Posted().front());
            Posted().pop_front();
            job();
            return 0;
        });
    case WM_TIMER:
        return Guarded([window, wParam] {
            KillTimer(window, wParam);
            const auto timer = Timers().find(static_cast<widget_set::TimerId>(wParam));
            if (timer == Timers().end()) return 0;
            const std::function<void()> expired = std::move(timer->second);
            Timers().erase(timer);
            expired();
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
// at a point of its client area, or over a hint's, which is over no form.
void PointerMoved(InputObserver& observer, const MSG& message) {
    const bool frame = message.message == WM_NCMOUSEMOVE;
    POINT screen{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (!frame) ClientToScreen(message.hwnd, &screen);
    Track(message.hwnd, frame);
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    Win32Form* form = Win32HintWindow::IsHint(root) ? nullptr : Win32Form::Of(root);
    POINT client = screen;
    if (form) ScreenToClient(form->Handle(), &client);
    observer.PointerMoved(form ? &form->Events() : nullptr, client.x, client.y, screen.x, screen.y);
}

// Leaving one of the program's windows for another of them is no leaving.
void PointerLeaving(InputObserver& observer, HWND window) {
    if (window == tracked) tracked = nullptr;
    POINT at{};
    GetCursorPos(&at);
    const HWND under = WindowFromPoint(at);
    if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) observer.PointerLeft();
}

void Observe(const MSG& message) {
    InputObserver* observer = Observer();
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
    static const HWND window = CreateWindowExW(0, OwnWindowClass(L"QuarvelMessages", MessageProcedure), L"", 0, 0, 0, 0,
                                               0, HWND_MESSAGE, nullptr, ModuleInstance(), nullptr);
    return window;
}

namespace widget_set {

void Post(std::function<void()> job) {
    Posted().push_back(std::move(job));
    PostMessageW(MessageWindow(), kRunPostedMessage, 0, 0);
}

TimerId StartTimer(double seconds, std::function<void()> expired) {
    static TimerId last = 0;
    const TimerId id = ++last == 0 ? ++last : last;
    Timers()[id] = std::move(expired);
    // Windows' timers run from USER_TIMER_MINIMUM to USER_TIMER_MAXIMUM milliseconds.
    const double milliseconds = seconds * 1000 + 0.5;
    UINT elapse = USER_TIMER_MINIMUM;
    if (milliseconds >= USER_TIMER_MAXIMUM)
        elapse = USER_TIMER_MAXIMUM;
    else if (milliseconds > USER_TIMER_MINIMUM)
        elapse = static_cast<UINT>(milliseconds);
    SetTimer(MessageWindow(), id, elapse, nullptr);
    return id;
}

void StopTimer(TimerId id) {
    if (Timers().erase(id)) KillTimer(MessageWindow(), id);
}

bool HandleEvents() {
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

}  // namespace widget_set

// The loop of the live page: the browser's. The program is called from it: for the user's input
// (loop.js), for its timer (setTimeout) and for what it posted (a message of its own), and returns
// to it at once.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <string>

#include "WebForm.h"
#include "WebLoop.h"
#include "WidgetSet.h"

extern "C" {
void page_loop_open();
void page_loop_close();
void page_post();
void page_start_timer(double seconds);
void page_stop_timer();
double page_clock();
void page_viewport(int* size);
}

namespace {

LoopEvents* loopEvents = nullptr;

// What the loop calls must not unwind into the browser: the toolkit reports every error of a
// command itself, so nothing should come this far.
template <class Call>
void Guarded(Call call) {
    if (!loopEvents) return;
    try {
        call(*loopEvents);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "an error no one reported\n");
    }
}

}  // namespace

LoopEvents* PageLoopEvents() { return loopEvents; }

extern "C" {

// The pointer is at x, y of the viewport, over the form whose element has the id `form` ("": none).
EMSCRIPTEN_KEEPALIVE void PagePointerMoved(int x, int y, const char* form) {
    Guarded([&](LoopEvents& events) {
        WebForm* over = WebForm::WithId(form);
        const ScreenPoint client = over ? over->PointerAt(x, y) : ScreenPoint{};
        events.PointerMoved(over, client.x, client.y, x, y);
    });
}

EMSCRIPTEN_KEEPALIVE void PagePointerLeft() {
    Guarded([](LoopEvents& events) { events.PointerLeft(); });
}

EMSCRIPTEN_KEEPALIVE void PageButtonOrKey() {
    Guarded([](LoopEvents& events) { events.ButtonOrKey(); });
}

EMSCRIPTEN_KEEPALIVE void PageTimerExpired() {
    Guarded([](LoopEvents& events) { events.TimerExpired(); });
}

EMSCRIPTEN_KEEPALIVE void PagePosted() {
    Guarded([](LoopEvents& events) { events.Posted(); });
}
}

namespace widget_set {

// The page's density is the browser's business: it draws CSS pixels at its device pixel ratio, and
// the page names each picture's copy for it.
std::optional<DensitySetting> Open(LoopEvents& events) {
    loopEvents = &events;
    page_loop_open();
    return std::nullopt;
}

// The program has ended: the page says so, or its window closes where the browser lets it (an
// installed app's); nothing in it responds until it is loaded again.
void Close() {
    loopEvents = nullptr;
    page_loop_close();
}

void Post() { page_post(); }

void StartTimer(double seconds) { page_start_timer(seconds); }

void StopTimer() { page_stop_timer(); }

double Clock() { return page_clock(); }

bool RunLoop() { return false; }

// The page's screen is its viewport, in CSS pixels.
ScreenRect ScreenAt(int /*x*/, int /*y*/) {
    int size[2] = {};
    page_viewport(size);
    return {0, 0, size[0], size[1]};
}

// A page cannot ask for its pointer's picture: a hint clears the browsers' usual arrow, as their
// own tooltips do.
int PointerCursorDepth() { return 20; }

}  // namespace widget_set

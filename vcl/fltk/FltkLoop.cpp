// The program's loop on FLTK's: posted messages, timers, and waiting for events.
#include "FltkLoop.h"

#include <FL/Fl.H>

#include <chrono>

#include "LoopEvents.h"
#include "WidgetSet.h"

namespace {
LoopEvents* listener = nullptr;
bool ended = false;

void TimerExpired(void*) {
    if (listener) listener->TimerExpired();
}

// FLTK takes away every timeout of a callback where it is given no data.
void PostedArrived(void*) {
    if (listener) listener->Posted();
}
}  // namespace

LoopEvents* LoopListener() { return listener; }
void SetLoopListener(LoopEvents* events) { listener = events; }

void EndLoop() {
    Fl::remove_timeout(TimerExpired);
    Fl::remove_timeout(PostedArrived);
    ended = true;
}

namespace widget_set {

// FLTK runs a timeout of no time once the current event is done, in the order they were added.
void Post() { Fl::add_timeout(0.0, PostedArrived); }

void StartTimer(double seconds) {
    Fl::remove_timeout(TimerExpired);
    Fl::add_timeout(seconds, TimerExpired);
}

void StopTimer() { Fl::remove_timeout(TimerExpired); }

double Clock() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Fl::wait() returns at once while no window is shown: the end comes after the main window has gone.
bool RunLoop() {
    constexpr double kForever = 1e20;
    ended = false;
    while (!ended && Fl::wait(kForever) >= 0) {}
    return true;
}

}  // namespace widget_set

// The program's loop on FLTK's: posted requests, timers, and waiting for events.
#include <FL/Fl.H>

#include <map>

#include "PostToLoop.h"
#include "WidgetSet.h"

namespace widget_set {

namespace {
struct Timer {
    TimerId id;
    std::function<void()> expired;
};

// Never destroyed: the application stops its timers as the program ends, after other statics go.
// A map keeps each timer in place, so FLTK is handed its address.
std::map<TimerId, Timer>& Timers() {
    static auto* timers = new std::map<TimerId, Timer>;
    return *timers;
}

void TimerExpired(void* data) {
    const auto timer = Timers().find(static_cast<Timer*>(data)->id);
    const std::function<void()> expired = std::move(timer->second.expired);
    Timers().erase(timer);
    expired();
}
}  // namespace

void Post(std::function<void()> job) { PostToLoop(std::move(job)); }

TimerId StartTimer(double seconds, std::function<void()> expired) {
    static TimerId last = 0;
    const TimerId id = ++last == 0 ? ++last : last;
    Timer& timer = Timers()[id] = Timer{id, std::move(expired)};
    Fl::add_timeout(seconds, TimerExpired, &timer);
    return id;
}

void StopTimer(TimerId id) {
    const auto timer = Timers().find(id);
    if (timer == Timers().end()) return;
    Fl::remove_timeout(TimerExpired, &timer->second);
    Timers().erase(timer);
}

bool HandleEvents() { return Fl::wait() >= 0; }

}  // namespace widget_set

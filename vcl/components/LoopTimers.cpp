#include "LoopTimers.h"

#include <algorithm>
#include <utility>

#include "WidgetSet.h"

LoopTimers::Id LoopTimers::Start(double seconds, std::function<void()> expired) {
    // Never 0, and never one still running: after the numbers wrap round, those are skipped.
    do ++last_;
    while (last_ == 0 || timers_.contains(last_));
    timers_[last_] = Timer{widget_set::Clock() + seconds, std::move(expired)};
    SetPlatformTimer();
    return last_;
}

void LoopTimers::Stop(Id id) {
    if (timers_.erase(id)) SetPlatformTimer();
}

void LoopTimers::Clear() {
    if (timers_.empty()) return;
    timers_.clear();
    widget_set::StopTimer();
}

void LoopTimers::Expired() {
    for (auto next = First(); next != timers_.end() && next->second.due <= widget_set::Clock(); next = First()) {
        // Taken out first: the job may start timers, or stop others, as it runs.
        const std::function<void()> job = std::move(next->second.expired);
        timers_.erase(next);
        job();
    }
    SetPlatformTimer();
}

// At one time, the one started first: the lowest number, as the numbers go up.
std::map<LoopTimers::Id, LoopTimers::Timer>::iterator LoopTimers::First() {
    return std::min_element(
        timers_.begin(), timers_.end(), [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
}

void LoopTimers::SetPlatformTimer() {
    if (timers_.empty())
        widget_set::StopTimer();
    else
        widget_set::StartTimer(std::max(First()->second.due - widget_set::Clock(), 0.0));
}

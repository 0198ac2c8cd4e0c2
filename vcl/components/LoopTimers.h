#pragma once

#include <cstddef>
#include <functional>
#include <map>

// The application's timers: each runs its job once, after its time, unless stopped first. They are
// kept here, once for every widget set, by their numbers and times on the loop's clock; the platform
// gives one timer, set for the first of them to come due.
class LoopTimers {
public:
    using Id = unsigned;

    LoopTimers() = default;
    ~LoopTimers() { Clear(); }
    LoopTimers(const LoopTimers&) = delete;
    LoopTimers& operator=(const LoopTimers&) = delete;

    // Runs `expired` once, `seconds` from now, unless stopped first. Ids are never 0.
    Id Start(double seconds, std::function<void()> expired);
    // Stops a running timer; harmless for 0, and for one that has run or was stopped.
    void Stop(Id id);
    // Stops every timer.
    void Clear();
    // How many timers are running.
    std::size_t Running() const { return timers_.size(); }

    // The platform's timer ran out: every timer come due runs, in the order of their times (of their
    // starts, at one time), then the platform's timer is set for the next.
    void Expired();

private:
    struct Timer {
        double due;  // on the loop's clock
        std::function<void()> expired;
    };
    // The first timer to come due.
    std::map<Id, Timer>::iterator First();
    // Sets the platform's timer for the first timer to come due, or stops it.
    void SetPlatformTimer();

    Id last_ = 0;
    std::map<Id, Timer> timers_;
};

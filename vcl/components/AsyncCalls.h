#pragma once

#include <deque>
#include <functional>

// Jobs posted to the application's loop, run in the order they came, each once the event (or the
// call from outside) under way is done: the caller never waits for one. The platform's loop is left
// one message per job (widget_set::Post); the jobs are kept here, once for every widget set.
class AsyncCalls {
public:
    AsyncCalls() = default;
    AsyncCalls(const AsyncCalls&) = delete;
    AsyncCalls& operator=(const AsyncCalls&) = delete;

    void Queue(std::function<void()> job);
    // The loop came round to a message: the first job waiting runs.
    void RunNext();
    // Drops every job waiting: the program is ending.
    void Clear() { jobs_.clear(); }

private:
    std::deque<std::function<void()>> jobs_;
};

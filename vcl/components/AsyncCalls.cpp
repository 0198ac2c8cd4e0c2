#include "AsyncCalls.h"

#include <utility>

#include "WidgetSet.h"

void AsyncCalls::Queue(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    widget_set::Post();
}

void AsyncCalls::RunNext() {
    if (jobs_.empty()) return;  // dropped as the program ended
    // Taken out first: the job may post others, or end the program, as it runs.
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
}

/*
 * Keeps posted jobs in a queue; each post adds a zero-delay FLTK timeout, and each timeout that
 * fires runs the oldest job, so jobs run in the order they were posted.
 */
#include "PostToLoop.h"

#include <FL/Fl.H>

#include <deque>
#include <utility>

namespace {
std::deque<std::function<void()>> jobs;

void RunPosted(void*) {
    if (jobs.empty()) return;
    const std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    job();
}
}  // namespace

void PostToLoop(std::function<void()> job) {
    jobs.push_back(std::move(job));
    Fl::add_timeout(0.0, RunPosted);
}

void DropPostedToLoop() {
    Fl::remove_timeout(RunPosted);
    jobs.clear();
}

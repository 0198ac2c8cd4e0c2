#include "PostToLoop.h"

#include <FL/Fl.H>

#include <memory>

namespace {
void RunPosted(void* data) {
    const std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(data));
    (*job)();
}
}  // namespace

void PostToLoop(std::function<void()> job) {
    Fl::add_timeout(0.0, RunPosted, new std::function<void()>(std::move(job)));
}

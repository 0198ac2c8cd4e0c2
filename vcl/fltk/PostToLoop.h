#pragma once

#include <functional>

// Runs `job` from the program's loop once the current event (or the current call from outside)
// is done, as a posted message runs: the caller never waits for it. For the widget set's own jobs;
// the program's go through the application.
void PostToLoop(std::function<void()> job);
// Drops the jobs waiting: the display closes.
void DropPostedToLoop();

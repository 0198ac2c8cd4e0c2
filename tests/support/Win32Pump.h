#pragma once

// The Win32 widget set's loop, turned by a test that waits for what its windows do meanwhile: the
// one place the Windows tests let the loop answer messages. Every wait is bounded.

#include <windows.h>

#include <chrono>
#include <functional>

#include "Win32Windows.h"

namespace win32_pump {

// Runs the loop until `done` holds, at most `limit`; whether it came to hold.
inline bool RunUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // A timer wakes the loop now and then, so that a condition no message changes is seen too.
    struct Tick {
        UINT_PTR id = SetTimer(nullptr, 0, 20, nullptr);
        ~Tick() { KillTimer(nullptr, id); }
    } tick;
    while (!done() && std::chrono::steady_clock::now() < end) HandleNextMessage();
    return done();
}

// Runs the loop for `time`: lets it answer what the test caused.
inline void RunFor(std::chrono::milliseconds time) {
    RunUntil([] { return false; }, time);
}

}  // namespace win32_pump

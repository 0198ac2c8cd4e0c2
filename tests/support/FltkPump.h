#pragma once

// FLTK's loop, turned by a test that waits for what its own windows do meanwhile: the one place the
// FLTK tests let FLTK answer events, map windows and draw. Every wait is bounded.

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <functional>

#include "ChildProcess.h"

namespace fltk_pump {

// One turn: answers what has come and draws what is damaged, waiting at most 10 ms for something.
inline void AnswerEvents() { Fl::wait(0.01); }

// Turns the loop until `done` holds, at most `limit`; whether it holds.
inline bool RunUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    return child_process::WaitUntil(done, limit, AnswerEvents);
}

// Turns the loop for `time`: lets it answer what the test caused, and draw.
inline void RunFor(std::chrono::milliseconds time) {
    RunUntil([] { return false; }, time);
}

// Until FLTK has mapped `window`, at most two seconds; whether it has.
inline bool RunUntilShown(const Fl_Window& window) {
    return RunUntil([&window] { return window.visible() != 0; }, std::chrono::milliseconds(2000));
}

}  // namespace fltk_pump

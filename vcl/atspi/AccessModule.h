#pragma once

#include "Accessible.h"

// What the program and the bridge module (quarvel-access.so, loaded with dlopen) share: the one
// function the module exports, and what the module needs of the program's loop, so that the
// bridge's own main loop is driven from the program's on its one thread.
struct AccessLoop {
    // Calls `ready` when fd can be read or written; one watch per fd.
    void (*watchFd)(int fd, bool read, bool write, void (*ready)(int fd, void* data), void* data);
    void (*unwatchFd)(int fd);
    // One timer: `expired` after `seconds`; a negative time stops it.
    void (*setTimer)(double seconds, void (*expired)(void* data), void* data);
    // Calls `check` each time the loop is about to wait.
    void (*addCheck)(void (*check)(void* data), void* data);
};

// Puts `root` and its tree on the accessibility bus; returns the sink that tells the bus of their
// changes, or null when the bridge could not start.
using AccessModuleStart = AccessibleSink* (*)(Accessible* root, const AccessLoop* loop);
inline constexpr const char* AccessModuleStartName = "quarvel_access_start";

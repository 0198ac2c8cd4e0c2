#pragma once

#include "AccessModule.h"

// Drives GLib's main context, where the bridge does its work, from the program's loop on its one
// thread: before the loop waits, the context's ready sources are dispatched, and the loop is given
// the context's fds to watch and its next timeout.
void DriveMainContext(const AccessLoop& loop);

#pragma once

#include "LoopEvents.h"

// What the page's loop tells the application (widget_set::Open gave it); null while the display is
// closed.
LoopEvents* PageLoopEvents();

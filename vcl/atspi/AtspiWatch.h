#pragma once

// Stops watching the session's accessibility switch: the display closes. A bridge already loaded
// stays, as a library that registered its types with GLib cannot be unloaded.
void StopWatchingAssistiveTechnologies();

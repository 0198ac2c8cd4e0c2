#pragma once

// Starts watching the session's accessibility switch: from when it is on (now or later) the bridge
// module is loaded and the application's tree is on the accessibility bus. Call it once the main
// window has been drawn: nothing of it delays the first frame. NO_AT_BRIDGE=1 keeps it off.
void WatchAccessibility();

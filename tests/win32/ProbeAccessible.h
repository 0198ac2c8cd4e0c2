#pragma once

// The probe's commands that read a program as a screen reader does, through MSAA from another
// process (Probe.cpp describes their lines).

#include <windows.h>

namespace probe {

// The window's client area and its children, depth first.
int ShowAccessibleTree(HWND window);
// What a reader finds at the point of the screen: the object there and the child it names.
int ShowAccessibleAt(HWND window, int x, int y);
// The window's process's events that readers hear, for `milliseconds` after "ready".
int ShowAccessibleEvents(HWND window, DWORD milliseconds);

}  // namespace probe

#pragma once

#include <windows.h>

#include "Accessible.h"

// Screen readers read the standard controls through Windows' own proxies (MSAA, UI Automation):
// a static's text, an edit's text. What those cannot know is added to each window by Dynamic
// Annotation (IAccPropServices): its name where the control is named by another (the entry by its
// caption, a result by its row's caption), its hint as the description, a result's text as its
// value, and the picture's role. The properties are asked of the control each time a reader reads
// them, so they follow its changes.

// Describes `window` as `control` tells: now, if describing has started, else once it starts.
void DescribeForScreenReaders(HWND window, const Accessible& control);
// The window goes: its description goes with it.
void ForgetDescription(HWND window);
// Loads what annotating takes (COM and the annotation service) and describes every window known so
// far. Called once the main window has been drawn, so that none of it delays the first frame.
void StartDescribing();
// Lets go of the annotation service: the display closes, the windows described are gone.
void StopDescribing();

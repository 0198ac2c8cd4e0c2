#pragma once

class LoopEvents;

// Who hears of the loop's timers and posted messages and of the user's input on its way (the
// application), from when the display opens until it closes; null meanwhile.
LoopEvents* LoopListener();
void SetLoopListener(LoopEvents* events);

// The display closes: the loop ends where it runs, and the timers and messages left go unheard.
void EndLoop();

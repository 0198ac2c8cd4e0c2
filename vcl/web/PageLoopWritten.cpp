// The loop of the page written on the build machine: the program starts, and its page is written
// when it ends (PageElementWritten.cpp); nothing else runs, so nothing is posted or timed.
#include "WebLoop.h"
#include "WidgetSet.h"

LoopEvents* PageLoopEvents() { return nullptr; }

namespace widget_set {

std::optional<DensitySetting> Open(LoopEvents& /*events*/) { return std::nullopt; }
void Close() {}
void Post() {}
void StartTimer(double /*seconds*/) {}
void StopTimer() {}
double Clock() { return 0; }
bool RunLoop() { return false; }
ScreenRect ScreenAt(int /*x*/, int /*y*/) { return {}; }
int PointerCursorDepth() { return 0; }

}  // namespace widget_set

// The application's loop as the toolkit keeps it for every widget set, on the widget set for tests:
// posted jobs in their order, timers by their times on the platform's one timer, and what is left
// when the program ends.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "LoopTimers.h"
#include "OnTestDisplay.h"

namespace {

using namespace test_widget_set;
using Loop = OnTestDisplay;

TEST_F(Loop, PostedJobsRunInTheirOrderOnceTheCallerIsDone) {
    std::vector<int> ran;
    Application->QueueAsyncCall([&ran] {
        ran.push_back(1);
        Application->QueueAsyncCall([&ran] { ran.push_back(3); });  // after those posted before it
    });
    Application->QueueAsyncCall([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    RunPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Each at its time, those of one time in the order they were started; the platform's timer runs
// while any does.
TEST_F(Loop, ATimerRunsOnceAtItsTimeUnlessStoppedFirst) {
    LoopTimers& timers = Application->Timers();
    std::vector<char> ran;
    const LoopTimers::Id a = timers.Start(0.5, [&ran] { ran.push_back('a'); });
    const LoopTimers::Id b = timers.Start(0.2, [&ran] { ran.push_back('b'); });
    const LoopTimers::Id c = timers.Start(0.2, [&ran] { ran.push_back('c'); });
    const LoopTimers::Id d = timers.Start(0.2, [&ran] { ran.push_back('d'); });
    EXPECT_EQ((std::set<LoopTimers::Id>{a, b, c, d, 0}).size(), 5u) << "each its own number, never 0";
    timers.Stop(c);
    timers.Stop(c);  // twice does no harm
    timers.Stop(0);
    Advance(0.19);
    EXPECT_TRUE(ran.empty());
    Advance(0.01);
    EXPECT_EQ(ran, (std::vector<char>{'b', 'd'}));
    EXPECT_TRUE(TimerRunning());
    Advance(1);
    EXPECT_EQ(ran, (std::vector<char>{'b', 'd', 'a'}));
    timers.Stop(a);  // run: nothing to stop
    EXPECT_EQ(timers.Running(), 0u);
    EXPECT_FALSE(TimerRunning());
}

// A timer stopped before the others leaves the platform's timer to the next of them; the last one
// stopped stops it.
TEST_F(Loop, ThePlatformsTimerIsSetForTheFirstToComeDue) {
    LoopTimers& timers = Application->Timers();
    int ran = 0;
    const LoopTimers::Id soon = timers.Start(0.1, [&ran] { ran += 1; });
    const LoopTimers::Id later = timers.Start(0.3, [&ran] { ran += 10; });
    timers.Stop(soon);
    Advance(0.2);
    EXPECT_EQ(ran, 0);
    Advance(0.1);
    EXPECT_EQ(ran, 10);
    timers.Stop(later);
    timers.Start(1, [] {});
    timers.Clear();
    EXPECT_FALSE(TimerRunning());
}

// A job may start and stop timers as it runs.
TEST_F(Loop, ATimersJobMayStartAndStopTimers) {
    LoopTimers& timers = Application->Timers();
    int later = 0, stopped = 0;
    const LoopTimers::Id other = timers.Start(0.3, [&stopped] { ++stopped; });
    timers.Start(0.1, [&] {
        timers.Stop(other);
        timers.Start(0.1, [&later] { ++later; });
    });
    Advance(1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(stopped, 0);
}

// The platform's timer may come a little before its time: nothing runs early, and it is set again.
TEST(LoopTimers, AnEarlyExpiryRunsNothingBeforeItsTime) {
    Reset();
    LoopTimers timers;
    int ran = 0;
    timers.Start(1, [&ran] { ++ran; });
    timers.Expired();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(TimerRunning());
    timers.Clear();
}

// The program's end leaves nothing waiting: the jobs and timers left go unrun.
TEST_F(Loop, TheEndDropsWhatIsLeft) {
    int ran = 0;
    Application->Timers().Start(1, [&ran] { ++ran; });
    Application->QueueAsyncCall([] { Application->Terminate(); });
    Application->QueueAsyncCall([&ran] { ++ran; });
    RunPosted();
    EXPECT_FALSE(Application->DisplayOpen());
    Advance(2);
    EXPECT_EQ(ran, 1) << "the job posted before the end's own";
    EXPECT_FALSE(TimerRunning());
}

}  // namespace

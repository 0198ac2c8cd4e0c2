// The loop: posted jobs, timers, and the user's input shown to the observer on its way.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Exception.h"
#include "PeerRecorders.h"

namespace {

using namespace win32_test;

TEST(Loop, PostedJobsRunInTheirOrderOnceTheCallerIsDone) {
    std::vector<int> ran;
    widget_set::Post([&ran] {
        ran.push_back(1);
        widget_set::Post([&ran] { ran.push_back(3); });  // after those posted before it
    });
    widget_set::Post([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(RunUntil([&ran] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(Loop, ATimerRunsOnceUnlessStoppedFirst) {
    int first = 0, stopped = 0, later = 0;
    const widget_set::TimerId a = widget_set::StartTimer(0.05, [&first] { ++first; });
    const widget_set::TimerId b = widget_set::StartTimer(0.05, [&stopped] { ++stopped; });
    const widget_set::TimerId c = widget_set::StartTimer(0.3, [&later] { ++later; });
    EXPECT_EQ((std::set<widget_set::TimerId>{a, b, c}).size(), 3u);
    EXPECT_EQ((std::set<widget_set::TimerId>{a, b, c}).count(0), 0u);
    widget_set::StopTimer(b);
    widget_set::StopTimer(b);  // twice does no harm
    ASSERT_TRUE(RunUntil([&later] { return later == 1; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(stopped, 0);
    Settle();
    EXPECT_EQ(first, 1);
    widget_set::StopTimer(a);  // run: nothing to stop
}

// An error a job raises leaves the loop where the caller of HandleEvents sees it, as one raised
// in a handler does; the loop goes on after it.
TEST(Loop, AJobsErrorReachesTheLoopsCallerAndTheLoopGoesOn) {
    bool after = false;
    widget_set::Post([] { throw Exception("ошибка задания"); });
    widget_set::Post([&after] { after = true; });
    try {
        RunUntil([&after] { return after; });
        FAIL() << "the job's error was lost";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ошибка задания");
    }
    EXPECT_TRUE(RunUntil([&after] { return after; }));
}

TEST(Loop, EndsOnQuit) {
    PostQuitMessage(0);
    int handled = 0;
    while (widget_set::HandleEvents() && ++handled < 1000) {}
    EXPECT_LT(handled, 1000);
}

// The observer sees the pointer over a form, at a point of its client area, the pointer leaving the
// program's windows, clicks and keys, and the form minimised.
TEST(Loop, TheObserverSeesTheUsersInputOnItsWay) {
    Observer& observer = DisplayObserver();
    FormEvents events;
    std::unique_ptr<FormPeer> form = widget_set::NewForm(events);
    form->SetClientSize(300, 200);
    form->MoveFrameTo(100, 100);
    form->Show();
    const HWND window = WindowOf(*form);
    ASSERT_TRUE(RunUntil([window] { return GetActiveWindow() == window; }));
    POINT inside{40, 30};
    ClientToScreen(window, &inside);
    observer.seen.clear();
    SetCursorPos(inside.x, inside.y);
    ASSERT_TRUE(RunUntil([&observer] { return !observer.seen.empty(); }));
    EXPECT_EQ(observer.form, &events);
    EXPECT_EQ(observer.client.x, 40);
    EXPECT_EQ(observer.client.y, 30);
    EXPECT_EQ(observer.screen.x, inside.x);
    EXPECT_EQ(observer.screen.y, inside.y);

    SetCursorPos(900, 900);
    ASSERT_TRUE(RunUntil([&observer] { return observer.seen.back() == "left"; }));

    PostMessageW(window, WM_KEYDOWN, 'A', 0);
    ASSERT_TRUE(RunUntil([&observer] { return observer.seen.back() == "button or key"; }));
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(RunUntil([&observer] { return observer.seen.back() == "hidden"; }));
    EXPECT_TRUE(form->Visible());  // minimised, still open
    EXPECT_FALSE(form->Showing());
    form->Hide();
}

}  // namespace

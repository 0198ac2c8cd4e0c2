// The loop: posted messages, timers, the user's input shown to the application on its way, and the
// loop's end when the display closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "PeerRecorders.h"

namespace {

using namespace win32_test;

TEST(Loop, PostedMessagesComeInTheirOrderOnceTheCallerIsDone) {
    Observer& observer = DisplayObserver();
    observer.posted = 0;
    std::vector<int> ran;
    observer.OnPosted = [&ran, &observer] {
        ran.push_back(observer.posted);
        if (observer.posted == 1) widget_set::Post();  // after those posted before it
    };
    widget_set::Post();
    widget_set::Post();
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(RunUntil([&ran] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    observer.OnPosted = nullptr;
}

// The one timer expires once; set again, at the new time only; stopped, not at all. The loop's clock
// goes on meanwhile.
TEST(Loop, TheTimerExpiresOnceUnlessStoppedOrSetAgain) {
    Observer& observer = DisplayObserver();
    observer.expired = 0;
    const double start = widget_set::Clock();
    widget_set::StartTimer(0.05);
    ASSERT_TRUE(RunUntil([&observer] { return observer.expired == 1; }));
    EXPECT_GT(widget_set::Clock(), start);
    widget_set::StartTimer(0.05);
    widget_set::StartTimer(0.2);  // only at the new time
    Settle(std::chrono::milliseconds(100));
    EXPECT_EQ(observer.expired, 1);
    ASSERT_TRUE(RunUntil([&observer] { return observer.expired == 2; }));
    widget_set::StartTimer(0.05);
    widget_set::StopTimer();
    widget_set::StopTimer();  // twice does no harm
    Settle();
    EXPECT_EQ(observer.expired, 2);
}

// An error a posted message raises leaves the loop where its caller sees it, as one raised in a
// handler does; the loop goes on after it.
TEST(Loop, AnErrorOnTheWayReachesTheLoopsCallerAndTheLoopGoesOn) {
    Observer& observer = DisplayObserver();
    observer.posted = 0;
    observer.OnPosted = [&observer] {
        if (observer.posted == 1) throw Exception("ошибка задания");
    };
    widget_set::Post();
    widget_set::Post();
    try {
        RunUntil([&observer] { return observer.posted == 2; });
        FAIL() << "the error was lost";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ошибка задания");
    }
    EXPECT_TRUE(RunUntil([&observer] { return observer.posted == 2; }));
    observer.OnPosted = nullptr;
}

// Closed from within the loop, the display ends it once the message under way is done, and what
// was left for the loop goes unheard.
TEST(Loop, EndsWhenTheDisplayCloses) {
    Observer& observer = DisplayObserver();
    observer.posted = 0;
    observer.OnPosted = [] {
        widget_set::Close();
        widget_set::Post();
    };
    widget_set::Post();
    EXPECT_TRUE(widget_set::RunLoop());
    EXPECT_EQ(observer.posted, 1);
    observer.OnPosted = nullptr;
    widget_set::Open(observer);  // for the tests after this one
    Settle();
    EXPECT_EQ(observer.posted, 1);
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
    EXPECT_EQ(observer.form, form.get());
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

// A hint: Windows' tooltip, tracking, shown where the hint goes at the size it was measured.
#include <gtest/gtest.h>

#include <memory>

#include "PeerRecorders.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

TEST(HintWindow, IsATooltipShownWhereAndAsLargeAsMeasured) {
    DisplayObserver();
    std::unique_ptr<HintWindowPeer> hint = widget_set::NewHintWindow();
    const TFont font;
    const ScreenRect measured = hint->CalcHintRect(1280, "Сопротивление резистора R2, кОм", font, 96);
    EXPECT_EQ(measured.x, 0);
    EXPECT_GT(measured.w, 100);
    EXPECT_GT(measured.h, 10);
    EXPECT_FALSE(hint->Showing());

    hint->ActivateHint({120, 240, measured.w, measured.h}, "Сопротивление резистора R2, кОм", font, 96);
    ASSERT_TRUE(hint->Showing());
    EXPECT_EQ(hint->BoundsRect(), (ScreenRect{120, 240, measured.w, measured.h}));
    // The tooltip's own window, topmost, drawing the text as written.
    const HWND window = WindowFromPoint({125, 245});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassOf(window), L"tooltips_class32");
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & TTS_NOPREFIX);

    hint->Hide();
    EXPECT_FALSE(hint->Showing());
    EXPECT_EQ(hint->BoundsRect(), ScreenRect{});
    const ScreenRect wider = hint->CalcHintRect(1280, "Результат расчёта и ещё немного текста", font, 96);
    EXPECT_GT(wider.w, measured.w);
    EXPECT_EQ(wider.h, measured.h);
}

}  // namespace

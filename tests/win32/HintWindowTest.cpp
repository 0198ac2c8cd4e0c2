// A hint: Windows' tooltip, tracking, shown where the hint goes at the size it was measured.
#include <gtest/gtest.h>

#include <memory>

#include "PeerRecorders.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

TEST(HintWindow, IsATooltipShownWhereAskedAndMeasuredAsItShows) {
    DisplayObserver();
    std::unique_ptr<HintWindowPeer> hint = widget_set::NewHintWindow();
    const TFont font;
    const char* text = "Сопротивление резистора R2, кОм";
    const ScreenRect measured = hint->Measure(text, font, 0);
    EXPECT_EQ(measured.x, 0);
    EXPECT_GT(measured.w, 100);
    EXPECT_FALSE(hint->Showing());

    hint->ActivateHint({120, 240, measured.w, measured.h}, text, font);
    ASSERT_TRUE(hint->Showing());
    const ScreenRect shown = hint->BoundsRect();
    EXPECT_EQ(shown.x, 120);
    EXPECT_EQ(shown.y, 240);
    // Measured again, the text takes what the tooltip took for it.
    EXPECT_EQ(hint->Measure(text, font, 0), (ScreenRect{0, 0, shown.w, shown.h}));
    // The tooltip's own window, topmost, drawing the text as written.
    const HWND window = WindowFromPoint({125, 245});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassOf(window), L"tooltips_class32");
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & TTS_NOPREFIX);

    hint->Hide();
    EXPECT_FALSE(hint->Showing());
    EXPECT_EQ(hint->BoundsRect(), ScreenRect{});
    // Wrapped, the text is as wide as allowed at most, and taller.
    const ScreenRect wrapped = hint->Measure(text, font, shown.w / 2);
    EXPECT_LE(wrapped.w, shown.w / 2);
    EXPECT_GT(wrapped.h, shown.h);
}

}  // namespace

// Where a form's window stands on the screen, asked for by the outer corner of the frame the window
// manager draws: before it shows, while it shows and when it shows again; without a window manager,
// where its own area is.
#include "FltkForm.h"

#include <gtest/gtest.h>

#include <FL/x.H>

#include <chrono>

#include "FltkPump.h"

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "XScreen.h"

namespace {

class Unheard : public FormPeerEvents {
    void PointerMovedTo(int, int) override {}
    void TabPressed() override {}
    void CloseRequested() override {}
    void ClientResized(int, int) override {}
    void Drawn() override {}
    void ActiveChanged(bool) override {}
    void DensityChanged(int) override {}
};

class FormPlacement : public testing::Test {
protected:
    FormPlacement() { form.SetClientSize(300, 200); }

    // Whether the frame's outer corner comes to x, y of the screen, and the form hears it is there,
    // the window's events handled meanwhile.
    bool FrameComesTo(int x, int y) {
        return fltk_pump::RunUntil(
            [&] {
                const x_screen::Rect frame = screen.FrameBounds(fl_xid(&form.Window()));
                return frame.x == x && frame.y == y && form.FrameCorner() == ScreenPoint{x, y};
            },
            std::chrono::milliseconds(5000));
    }

    Unheard events;
    FltkForm form{events};
    x_screen::Screen screen;
};

TEST_F(FormPlacement, TheFrameStandsWhereAskedBeforeWhileAndAfterShowing) {
    ASSERT_TRUE(screen.Open()) << "the test has no X display";
    form.MoveFrameTo(70, 90);
    form.Show();
    ASSERT_TRUE(FrameComesTo(70, 90)) << "shown, the frame is not where it was asked to be";

    form.MoveFrameTo(150, 130);
    EXPECT_EQ(form.FrameCorner(), (ScreenPoint{150, 130})) << "asked for, before the window manager moves it";
    ASSERT_TRUE(FrameComesTo(150, 130)) << "moved while it shows, the frame is not where it was asked to be";

    form.Hide();
    form.Show();
    EXPECT_TRUE(FrameComesTo(150, 130)) << "shown again, the frame is not where it was";
}

}  // namespace

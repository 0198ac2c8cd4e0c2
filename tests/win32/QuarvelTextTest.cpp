// quarvel.exe's text under Wine at the session's density and in its system language: in the face
// the system has (MS Sans Serif where it has the Cyrillic letters at the size, else the face that
// stands in for it, held to MS Sans Serif's widths), so that each caption's fill stays inside its
// frame, each result holds its whole text, «Ё» keeps its dots, and the text is as large as the
// density makes it.
#include "QuarvelUnderWine.h"

namespace {

using namespace quarvel_under_wine;

// A letter's ink, black or, where a face is smoothed, a dark grey.
bool Dark(std::uint32_t pixel) {
    return (pixel >> 16 & 0xff) < 0x80 && (pixel >> 8 & 0xff) < 0x80 && (pixel & 0xff) < 0x80;
}

// Ink on a result, or beside it: neither its aqua nor the window's navy.
bool Ink(std::uint32_t pixel) { return pixel != kAqua && pixel != kNavy; }

class Text : public QuarvelUnderWine {
protected:
    // The caption's object, as the reader's tree places it.
    Rect CaptionRect(const Tree& tree, const Caption& caption) const {
        const auto label = LabelAt(tree, caption.name);
        return label && label->rect ? *label->rect : Rect{};
    }
};

// Beyond its frame's outer edges the caption's colour shows nowhere along its rows.
TEST_F(Text, EachCaptionsFillStaysInsideItsFrame) {
    const Tree tree = ReadTree();
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.name);
        const Rect label = CaptionRect(tree, caption);
        ASSERT_GT(label.Width(), 0);
        const Rect frame = Designed(caption.frame);
        const int beyond = At(40, dpi_);
        EXPECT_EQ(Share({frame.right, label.top, frame.right + beyond, label.bottom}, caption.colour), 0.0)
            << "the fill runs out of the frame on the right: the caption is " << label.Width() << " wide, the frame "
            << frame.Width();
        EXPECT_EQ(Share({frame.left - beyond, label.top, frame.left, label.bottom}, caption.colour), 0.0);
        EXPECT_GE(label.top, frame.top);
        EXPECT_LE(label.bottom, frame.bottom) << "the caption is taller than its frame";
    }
}

// The text is as large as the density makes it: each caption as tall as its designed line at the
// density, to a pixel (a face's cell has the pixels it has), and as wide as designed:
// no wider (but for a pixel), and not much narrower (a face that stands in for MS Sans Serif has
// letters of its own proportions).
TEST_F(Text, TakesItsDesignedSizeAtTheDensity) {
    const Tree tree = ReadTree();
    for (const Caption& caption : Captions()) {
        SCOPED_TRACE(caption.name);
        const Rect label = CaptionRect(tree, caption);
        EXPECT_NEAR(label.Height(), At(caption.place.height, dpi_), 1);
        EXPECT_LE(label.Width(), At(caption.place.width, dpi_) + 1);
        EXPECT_GE(label.Width(), At(caption.place.width, dpi_) * 9 / 10);
    }
}

// After 47 each result is an aqua block that holds its whole text: the letters' ink lies inside the
// block, none beside it. (That the block is as wide as its text drawn, the widget set's own test
// shows, PaintedControlsTest.cpp.)
TEST_F(Text, EachResultHoldsItsWholeText) {
    ASSERT_TRUE(Calculated("47", Texts("47")));
    const Tree tree = ReadTree();
    for (std::size_t row = 0; row < kResultLabels.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto result = LabelAt(tree, kResultLabels[row]);
        ASSERT_TRUE(result && result->rect);
        const Rect block = *result->rect;
        const int margin = At(4, dpi_);
        const x_screen::Pixels pixels = PixelsOf({block.left - margin, block.top, block.right + margin, block.bottom});
        ASSERT_FALSE(pixels.rgb.empty());
        int first = pixels.width, last = -1;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (Ink(pixels.At(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GE(last, 0) << "no text";
        EXPECT_GE(first, margin) << "ink left of the block";
        EXPECT_LT(last, margin + block.Width()) << "ink right of the block";
        EXPECT_GT(Share(block, kAqua), 0.4);
    }
}

// Each «Ёмкость» caption shows the two dots of its Ё above the letter's top bar, on the frame's line
// where the line lies there.
TEST_F(Text, TheDotsOfЁShow) {
    const Tree tree = ReadTree();
    for (const Caption& caption : Captions()) {
        if (caption.text.rfind("Ё", 0) != 0) continue;
        SCOPED_TRACE(caption.name);
        const Rect label = CaptionRect(tree, caption);
        const x_screen::Pixels pixels = PixelsOf({label.left, label.top, label.left + At(9, dpi_), label.bottom});
        ASSERT_FALSE(pixels.rgb.empty());
        // The Е's top bar: the first row with a run of ink as long as the bar.
        int bar = -1;
        for (int y = 0; y < pixels.height && bar < 0; ++y) {
            int run = 0;
            for (int x = 0; x < pixels.width && bar < 0; ++x) {
                run = Dark(pixels.At(x, y)) ? run + 1 : 0;
                if (run >= At(4, dpi_)) bar = y;
            }
        }
        ASSERT_GT(bar, 0) << "no Е at the caption's start";
        int dots = 0;
        for (int y = 0; y < bar; ++y)
            for (int x = 0; x < pixels.width; ++x) dots += Dark(pixels.At(x, y));
        EXPECT_GE(dots, 2) << "nothing above the Е's bar, row " << bar;
    }
}

}  // namespace

// A label that sizes itself to its text, on the widget set for tests (a character half the font's
// pixel height wide, a line its height and a quarter): at the designed density and scaled to 144 and
// 192 dpi, and when it measures, which is not before its form opens.
#include "TLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MulDiv.h"
#include "OnTestDisplay.h"
#include "TForm.h"

namespace {

using namespace test_widget_set;

const std::string kCaption = "Сопротивление резистора R2, кОм";  // 31 characters

struct Scale {
    int pixelsPerInch;
    int left, top, width, height;  // the label's bounds once its form has opened
};

class LabelAutoSize : public OnTestDisplay, public testing::WithParamInterface<Scale> {};

// Made at the design density and scaled as a layout read at another is: the place scaled edge by
// edge, the font with it, and the size the scaled font's text takes.
TEST_P(LabelAutoSize, TakesTheSizeOfItsTextInTheScaledFont) {
    const Scale& s = GetParam();
    TForm form(nullptr);
    form.SetPixelsPerInch(DesignPixelsPerInch);
    auto* label = form.InsertComponent(std::make_unique<TLabel>(&form));
    label->SetParent(&form);
    label->SetBounds(16, 80, 179, 13);
    label->SetCaption(kCaption);
    form.ScaleBy(s.pixelsPerInch, DesignPixelsPerInch);
    EXPECT_EQ(PeerOf(*label).measured, 0) << "nothing measured before the form opens";
    form.Show();
    EXPECT_EQ(label->Left(), s.left);
    EXPECT_EQ(label->Top(), s.top);
    EXPECT_EQ(label->Width(), s.width);
    EXPECT_EQ(label->Height(), s.height);
    EXPECT_EQ(PeerOf(*label).bounds, (ScreenRect{s.left, s.top, s.width, s.height}));
    EXPECT_EQ(PeerOf(*label).font.PixelHeight(), MulDiv(11, s.pixelsPerInch, DesignPixelsPerInch));
}

// 11 pixels at 96 dpi: 6 a character, 14 a line; 17 at 144: 9 and 22; 22 at 192: 11 and 28.
INSTANTIATE_TEST_SUITE_P(Densities, LabelAutoSize,
                         testing::Values(Scale{96, 16, 80, 31 * 6, 14}, Scale{144, 24, 120, 31 * 9, 22},
                                         Scale{192, 32, 160, 31 * 11, 28}),
                         [](const auto& scale) { return std::to_string(scale.param.pixelsPerInch) + "dpi"; });

class LabelOnTestDisplay : public OnTestDisplay {
protected:
    void SetUp() override {
        OnTestDisplay::SetUp();
        label = form.InsertComponent(std::make_unique<TLabel>(&form));
        label->SetParent(&form);
        label->SetBounds(208, 80, 49, 13);
    }

    TForm form{nullptr};
    TLabel* label = nullptr;
};

// The results: empty, they keep the size they were given; a caption set while the form shows sizes
// the label at once, widening it to the right.
TEST_F(LabelOnTestDisplay, AnEmptyLabelKeepsItsSizeAndACaptionSetWhileShownSizesIt) {
    form.Show();
    EXPECT_EQ(label->Width(), 49);
    EXPECT_EQ(label->Height(), 13);
    label->SetCaption("2,82");
    EXPECT_EQ(label->Left(), 208);
    EXPECT_EQ(label->Width(), 4 * 6);
    EXPECT_EQ(label->Height(), 14);
    label->SetCaption("");
    EXPECT_EQ(label->Width(), 49) << "empty again, the size it was given";
}

// The warning: hidden, it is measured only when it is made visible.
TEST_F(LabelOnTestDisplay, AHiddenLabelIsMeasuredWhenItIsMadeVisible) {
    label->SetCaption("Пожалуйста, проверьте вводимое сопротивление!");
    label->SetVisible(false);
    form.Show();
    EXPECT_EQ(PeerOf(*label).measured, 0);
    label->SetVisible(true);
    EXPECT_EQ(PeerOf(*label).measured, 1);
    EXPECT_EQ(label->Width(), 45 * 6);
}

TEST_F(LabelOnTestDisplay, ALabelThatDoesNotSizeItselfKeepsItsBounds) {
    label->SetAutoSize(false);
    label->SetCaption("Результат расчёта");
    form.Show();
    EXPECT_EQ(label->Width(), 49);
    EXPECT_EQ(label->Height(), 13);
    EXPECT_EQ(PeerOf(*label).measured, 0);
}

}  // namespace

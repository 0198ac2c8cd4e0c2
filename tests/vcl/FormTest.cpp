#include <gtest/gtest.h>
#include "SmallForms.h"

TEST_F(FormWithoutDisplay, OuterSizeLessTheFrameIsTheClientAreaAndTheMenuBarTakesItsTop) {
    EXPECT_EQ(form.ClientWidth(), 668);
    EXPECT_EQ(form.ClientHeight(), 348);
    AddMenu();
    EXPECT_EQ(form.Width(), 676);
    EXPECT_EQ(form.Height(), 375);
    EXPECT_EQ(form.ClientWidth(), 668);
    EXPECT_EQ(form.ClientHeight(), 348 - TForm::MenuBarHeight);
}

TEST_F(FormWithoutDisplay, TheEntryBoxLiesAboveEveryDrawnControlWhateverItsCreationOrder) {
    // Created between the label and the bevel, the entry box still ends up last, i.e. on top.
    ASSERT_EQ(form.Controls().size(), 3u);
    EXPECT_EQ(form.Controls()[0], label);
    EXPECT_EQ(form.Controls()[1], bevel);
    EXPECT_EQ(form.Controls()[2], edit);
}

TEST_F(FormWithoutDisplay, TheTopmostVisibleControlIsTheOneUnderThePoint) {
    EXPECT_EQ(form.ControlAt(20, 85), bevel);  // the frame lies over its caption
    bevel->SetVisible(false);
    EXPECT_EQ(form.ControlAt(20, 85), label);
    EXPECT_EQ(form.ControlAt(15, 78), nullptr);
    EXPECT_EQ(form.ControlAt(400, 20), edit);
}

TEST_F(FormWithoutDisplay, AHintShowsByShowHintUnlessTheControlTakesItsParentsSetting) {
    struct Case {
        bool parentShowHint, showHint, formShowHint, shown;
    };
    const Case cases[] = {
        {false, true, false, true},
        {false, false, true, false},
        {true, false, true, true},
        {true, true, false, false},
    };
    label->SetHint("Результат расчёта");
    for (const Case& c : cases) {
        label->SetShowHint(c.showHint);
        label->SetParentShowHint(c.parentShowHint);
        form.SetShowHint(c.formShowHint);
        EXPECT_EQ(label->HintShown(), c.shown);
    }
}

TEST_F(FormWithoutDisplay, ControlsTakeTheFormsFontUntilGivenTheirOwn) {
    TFont big;
    big.Height = -19;
    big.Style = {fsBold};
    form.SetFont(TFont{});
    label->SetFont(big);
    TFont window;
    window.Name = "Arial";
    form.SetFont(window);
    EXPECT_EQ(label->Font(), big);
    EXPECT_EQ(bevel->Font().Name, "Arial");
    EXPECT_EQ(edit->Font().Name, "Arial");
}

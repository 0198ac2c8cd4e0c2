// What a form's FLTK window shows of it, driven without a display: what reaches the widgets before
// the window is ever shown.
#include <gtest/gtest.h>

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>

#include "FltkSide.h"
#include "SmallForms.h"

TEST_F(FormWithoutDisplay, TheWindowIsTheClientAreaAndTheMenuBarTakesItsTop) {
    EXPECT_EQ(WindowOf(form)->w(), 668);
    EXPECT_EQ(WindowOf(form)->h(), 348);
    AddMenu();
    EXPECT_EQ(WindowOf(form)->h(), 348);
    const Fl_Menu_Bar& bar = *BarOf(*menu);
    EXPECT_EQ(bar.parent(), WindowOf(form));
    EXPECT_EQ(bar.y(), 0);
    EXPECT_EQ(bar.w(), 668);
    EXPECT_EQ(bar.h(), TForm::MenuBarHeight);
}

TEST_F(FormWithoutDisplay, ControlsSitBelowTheMenuBarAtTheirClientCoordinates) {
    AddMenu();
    const Fl_Widget& w = *WidgetOf(*label);
    EXPECT_EQ(w.x(), 16);
    EXPECT_EQ(w.y(), 80 + TForm::MenuBarHeight);
    EXPECT_EQ(w.w(), 179);
    EXPECT_EQ(w.h(), 13);
    label->SetTop(112);
    EXPECT_EQ(w.y(), 112 + TForm::MenuBarHeight);
    EXPECT_EQ(label->Top(), 112);
}

TEST_F(FormWithoutDisplay, GrowingTheWindowMovesNoControl) {
    AddMenu();
    WindowOf(form)->resize(WindowOf(form)->x(), WindowOf(form)->y(), 900, 600);
    EXPECT_EQ(WidgetOf(*label)->x(), 16);
    EXPECT_EQ(WidgetOf(*label)->y(), 80 + TForm::MenuBarHeight);
    EXPECT_EQ(WidgetOf(*label)->w(), 179);
    EXPECT_EQ(WidgetOf(*edit)->x(), 359);
    EXPECT_EQ(WidgetOf(*edit)->w(), 113);
    EXPECT_EQ(BarOf(*menu)->w(), 900);  // the bar spans the window
}

TEST_F(FormWithoutDisplay, CaptionVisibilityAndTextReachTheWidgets) {
    form.SetCaption("Quarvel");
    EXPECT_STREQ(WindowOf(form)->label(), "Quarvel");
    label->SetCaption("4,70");
    EXPECT_EQ(label->Caption(), "4,70");
    label->SetVisible(false);
    EXPECT_FALSE(WidgetOf(*label)->visible());
    label->SetVisible(true);
    EXPECT_TRUE(WidgetOf(*label)->visible());
    edit->SetText("47");
    EXPECT_STREQ(static_cast<Fl_Input*>(WidgetOf(*edit))->value(), "47");
    static_cast<Fl_Input*>(WidgetOf(*edit))->value("100");  // as if typed
    EXPECT_EQ(edit->Text(), "100");
}

TEST_F(FormWithoutDisplay, TheEntryBoxIsDrawnAboveEveryDrawnControl) {
    const Fl_Double_Window& w = *WindowOf(form);
    EXPECT_LT(w.find(WidgetOf(*label)), w.find(WidgetOf(*bevel)));
    EXPECT_LT(w.find(WidgetOf(*bevel)), w.find(WidgetOf(*edit)));
}

TEST_F(FormWithoutDisplay, TheEntryBoxDrawsInTheFormsFont) {
    TFont window;
    window.Name = "Arial";
    form.SetFont(window);
    EXPECT_EQ(InputOf(*edit).textsize(), 11);
    window.Height = -19;
    form.SetFont(window);
    EXPECT_EQ(InputOf(*edit).textsize(), 19);
}

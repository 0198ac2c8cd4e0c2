// The main window as its layout makes it: every object of the layout a component of its class,
// placed where the layout says, and what the design must hold whatever the numbers: each caption
// inside its frame, each result beside its caption, the rows 32 pixels apart, the frames over
// their captions and the entry box above every drawn control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DesignedLayout.h"
#include "FltkSide.h"
#include "MainWindow.h"

namespace {

using designed_layout::Integer;

constexpr const char* kSchematicHint = "Электрическая схема темброблока";
constexpr const char* kResultHint = "Результат расчёта";
constexpr int kRowPitch = 32;

class QuarvelLayout : public ::testing::Test {
protected:
    // The captions of the window's lines: the entry's, then the seven result rows'.
    std::vector<TLabel*> Captions() const {
        return {form->Label1, form->Label2, form->Label3, form->Label4,
                form->Label5, form->Label6, form->Label7, form->Label8};
    }
    // The frame of each caption, in the same order.
    std::vector<TBevel*> CaptionFrames() const {
        return {form->Bevel2, form->Bevel3, form->Bevel4, form->Bevel5,
                form->Bevel6, form->Bevel7, form->Bevel8, form->Bevel9};
    }
    // Where a control stands among the window's drawn widgets: a later one is drawn over it.
    int DrawingOrder(const TControl& c) const { return WindowOf(*form)->find(WidgetOf(c)); }

    MainWindow window;
    TQuarvel* const form = &window.Form();
};

bool Inside(const TControl& inner, const TControl& outer) {
    return inner.Left() >= outer.Left() && inner.Top() >= outer.Top() &&
           inner.Left() + inner.Width() <= outer.Left() + outer.Width() &&
           inner.Top() + inner.Height() <= outer.Top() + outer.Height();
}

}  // namespace

TEST_F(QuarvelLayout, TheWindowIsAsDesigned) {
    const LayoutObject& design = designed_layout::Window();
    EXPECT_EQ(form->Name(), design.name);
    EXPECT_EQ(form->Caption(), "Quarvel");
    EXPECT_EQ(form->Left(), Integer(design, "Left"));
    EXPECT_EQ(form->Top(), Integer(design, "Top"));
    EXPECT_EQ(form->Width(), Integer(design, "Width"));
    EXPECT_EQ(form->Height(), Integer(design, "Height"));
    // The client area, menu bar included, is the outer size less the frame of the design's desktop.
    EXPECT_EQ(form->ClientWidth(), 668);
    EXPECT_EQ(form->ClientHeight() + TForm::MenuBarHeight, 348);
    EXPECT_EQ(form->Color(), clNavy);
    EXPECT_EQ(form->Font(), TFont{});
    EXPECT_EQ(form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form->Icon().Width(), 32);
    EXPECT_EQ(form->Icon().Height(), 32);
    EXPECT_EQ(form->Menu(), form->MainMenu1);
}

// The texts a control shows, by the name of the property that gives them.
std::vector<std::pair<const char*, std::string>> ShownTexts(const TControl& c) {
    std::vector<std::pair<const char*, std::string>> texts = {{"Hint", c.Hint()}};
    if (const auto* label = dynamic_cast<const TLabel*>(&c)) texts.emplace_back("Caption", label->Caption());
    if (const auto* edit = dynamic_cast<const TEdit*>(&c)) texts.emplace_back("Text", edit->Text());
    return texts;
}

// Each control of the layout, in the layout's order, which is creation order and drawing order: of
// its class, where the layout places it, with the texts it gives. The menu is no control.
TEST_F(QuarvelLayout, EveryControlOfTheLayoutInItsOrderPlaceAndTexts) {
    std::vector<const LayoutObject*> controls;
    for (const LayoutObject& object : designed_layout::Window().children)
        if (object.className != "TMainMenu") controls.push_back(&object);
    ASSERT_EQ(form->Controls().size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const LayoutObject& design = *controls[i];
        SCOPED_TRACE(design.name);
        const TControl& c = *form->Controls()[i];
        EXPECT_EQ(c.Name(), design.name);
        EXPECT_EQ(c.ClassName(), design.className);
        EXPECT_EQ(c.Left(), Integer(design, "Left"));
        EXPECT_EQ(c.Top(), Integer(design, "Top"));
        EXPECT_EQ(c.Width(), Integer(design, "Width"));
        EXPECT_EQ(c.Height(), Integer(design, "Height"));
        for (const auto& [property, shown] : ShownTexts(c)) {
            const LayoutValue* given = designed_layout::Find(design, property);
            EXPECT_EQ(shown, given ? given->text : "") << property;
        }
        if (i > 0) {
            EXPECT_GT(DrawingOrder(c), DrawingOrder(*form->Controls()[i - 1])) << "drawn out of order";
        }
    }
}

// Each caption lies inside its frame, which is drawn over it and shows the caption's hint; the
// schematic lies inside its raised frame, drawn over it too.
TEST_F(QuarvelLayout, EachCaptionInsideItsFrameDrawnOverIt) {
    const std::vector<TLabel*> captions = Captions();
    const std::vector<TBevel*> frames = CaptionFrames();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const TLabel& caption = *captions[i];
        const TBevel& frame = *frames[i];
        SCOPED_TRACE(caption.Name() + " in " + frame.Name());
        EXPECT_TRUE(Inside(caption, frame));
        EXPECT_GT(DrawingOrder(frame), DrawingOrder(caption));
        EXPECT_EQ(frame.Hint(), caption.Caption());
        EXPECT_EQ(frame.Cursor(), caption.Cursor());
        EXPECT_EQ(frame.Shape(), bsBox);
        EXPECT_EQ(frame.Style(), bsLowered);
    }
    EXPECT_TRUE(Inside(*form->Image1, *form->Bevel1));
    EXPECT_GT(DrawingOrder(*form->Bevel1), DrawingOrder(*form->Image1));
    EXPECT_EQ(form->Bevel1->Shape(), bsBox);
    EXPECT_EQ(form->Bevel1->Style(), bsRaised);
    EXPECT_EQ(form->Bevel1->Hint(), kSchematicHint);
    EXPECT_EQ(form->Image1->Hint(), kSchematicHint);
    EXPECT_EQ(form->Image1->Picture().Name(), "schematic.png");
    EXPECT_EQ(form->Image1->Picture().Width(), 315);
    EXPECT_EQ(form->Image1->Picture().Height(), 242);
}

// The result rows: each result on its caption's line, right of the caption's frame, all starting
// at one x left of the schematic's frame, the lines 32 pixels apart.
TEST_F(QuarvelLayout, EachResultBesideItsCaptionTheRows32PixelsApart) {
    const auto results = form->ResultLabels();
    const std::vector<TLabel*> captions = Captions();
    const std::vector<TBevel*> frames = CaptionFrames();
    ASSERT_EQ(captions.size(), results.size() + 1);  // the entry's caption, then one a row
    for (std::size_t row = 0; row < results.size(); ++row) {
        const TLabel& result = *results[row];
        const TLabel& caption = *captions[row + 1];
        const TBevel& frame = *frames[row + 1];
        SCOPED_TRACE(result.Name() + " beside " + caption.Name());
        EXPECT_EQ(result.Top(), caption.Top());
        EXPECT_EQ(result.Height(), caption.Height());
        EXPECT_GT(result.Left(), frame.Left() + frame.Width());
        EXPECT_EQ(result.Left(), results.front()->Left());
        EXPECT_LT(result.Left() + result.Width(), form->Bevel1->Left());
        if (row > 0) {
            EXPECT_EQ(caption.Top() - captions[row]->Top(), kRowPitch);
            EXPECT_EQ(result.Top() - results[row - 1]->Top(), kRowPitch);
        }
    }
}

// The warning lies between the entry's line and the first row; the entry box is the last control,
// drawn above all the others.
TEST_F(QuarvelLayout, TheWarningBetweenTheEntryAndTheRowsTheEntryBoxOnTop) {
    const TLabel& warning = *form->Label16;
    EXPECT_GE(warning.Top(), form->Bevel2->Top() + form->Bevel2->Height());
    EXPECT_LE(warning.Top() + warning.Height(), form->Bevel3->Top());
    EXPECT_EQ(form->Controls().back(), form->Edit1);
    for (const TControl* c : form->Controls())
        if (c != form->Edit1) {
            EXPECT_GT(DrawingOrder(*form->Edit1), DrawingOrder(*c)) << c->Name();
        }
    // The entry box stands on the entry's line, right of its caption's frame and left of the
    // schematic's right edge.
    EXPECT_LE(form->Edit1->Top(), form->Label1->Top());
    EXPECT_GE(form->Edit1->Top() + form->Edit1->Height(), form->Label1->Top() + form->Label1->Height());
    EXPECT_GT(form->Edit1->Left(), form->Bevel2->Left() + form->Bevel2->Width());
}

// What each kind of control shows: the captions their text, which is their hint, lime for the
// entry's and yellow for the rows'; the results empty, bold on aqua, with the drag cursor; the
// warning red, large and bold, hidden; the entry box "0".
TEST_F(QuarvelLayout, EachKindOfControlShowsAsDesigned) {
    for (const TLabel* caption : Captions()) {
        SCOPED_TRACE(caption->Name());
        EXPECT_FALSE(caption->Caption().empty());
        EXPECT_EQ(caption->Hint(), caption->Caption());
        EXPECT_EQ(caption->Color(), caption == form->Label1 ? clLime : clYellow);
        EXPECT_EQ(caption->Cursor(), crCross);
        EXPECT_FALSE(caption->Font().Style.Contains(fsBold));
        EXPECT_EQ(caption->Font().Height, -11);
    }
    EXPECT_EQ(form->Label1->Caption(), "Сопротивление резисторов R1 и R3 (при условии R1 = R3), кОм");
    EXPECT_EQ(form->Label2->Caption(), "Сопротивление резистора R2, кОм");
    EXPECT_EQ(form->Label8->Caption(), "Ёмкость конденсатора \u04214, мкФ");

    for (const TLabel* result : form->ResultLabels()) {
        SCOPED_TRACE(result->Name());
        EXPECT_EQ(result->Caption(), "");
        EXPECT_EQ(result->Hint(), kResultHint);
        EXPECT_EQ(result->Color(), clAqua);
        EXPECT_EQ(result->Cursor(), crDrag);
        EXPECT_TRUE(result->Font().Style.Contains(fsBold));
        EXPECT_EQ(result->Font().Height, -11);
        EXPECT_TRUE(result->Visible());
    }

    const TLabel& warning = *form->Label16;
    EXPECT_EQ(warning.Caption(), "Пожалуйста, проверьте вводимое сопротивление!");
    EXPECT_EQ(warning.Hint(), warning.Caption());
    EXPECT_EQ(warning.Color(), clRed);
    EXPECT_EQ(warning.Cursor(), crHelp);
    EXPECT_TRUE(warning.Font().Style.Contains(fsBold));
    EXPECT_EQ(warning.Font().Height, -19);
    EXPECT_FALSE(warning.Visible());

    const TEdit& entry = *form->Edit1;
    EXPECT_EQ(entry.Text(), "0");
    EXPECT_EQ(entry.Hint(), "Входное данное");
    EXPECT_EQ(entry.Color(), clMenu);
    EXPECT_EQ(entry.Cursor(), crIBeam);

    EXPECT_EQ(form->Image1->Cursor(), crDefault);
    EXPECT_EQ(form->Bevel1->Cursor(), crCross);
}

// Every control shows its own hint, in the window's font, and sizes and paints itself.
TEST_F(QuarvelLayout, EveryControlShowsItsHintInTheWindowsFont) {
    for (const TControl* c : form->Controls()) {
        SCOPED_TRACE(c->Name());
        EXPECT_TRUE(c->ShowHint());
        EXPECT_FALSE(c->ParentShowHint());
        EXPECT_TRUE(c->HintShown());
        EXPECT_FALSE(c->Hint().empty());
        EXPECT_EQ(c->Font().Name, "MS Sans Serif");
        EXPECT_EQ(c->Font().Color, clWindowText);
        if (auto* label = dynamic_cast<const TLabel*>(c)) {
            EXPECT_TRUE(label->AutoSize());
            EXPECT_FALSE(label->Transparent());
        }
        if (c != form->Label16) {
            EXPECT_TRUE(c->Visible());
        }
    }
}

TEST_F(QuarvelLayout, TheMenuHoldsTwoCommandsAndTheAboutNotes) {
    const TMainMenu& menu = *form->MainMenu1;
    ASSERT_EQ(menu.Items().size(), 3u);
    const std::vector<TMenuItem*> top = {form->N1, form->N2, form->N3};
    EXPECT_EQ(menu.Items(), top);
    EXPECT_EQ(form->N1->Caption(), "Рассчитать!");
    EXPECT_EQ(form->N2->Caption(), "Выход из программы");
    EXPECT_EQ(form->N3->Caption(), "О программе");
    for (TMenuItem* item : top) EXPECT_EQ(item->Bitmap().Width(), 16) << item->Name();
    EXPECT_EQ(form->N1->Bitmap().Name(), "bulb.png");
    EXPECT_EQ(form->N2->Bitmap().Name(), "door.png");
    EXPECT_EQ(form->N3->Bitmap().Name(), "question.png");
    EXPECT_TRUE(form->N1->OnClick());
    EXPECT_TRUE(form->N2->OnClick());
    EXPECT_FALSE(form->N3->OnClick());

    const std::vector<TMenuItem*> notes = {form->N4, form->R1R210010k121, form->R1R3100151, form->N5, form->N6};
    EXPECT_EQ(form->N3->Items(), notes);
    for (TMenuItem* note : notes) {
        EXPECT_FALSE(note->OnClick()) << note->Name();
        EXPECT_TRUE(note->Items().empty());
        EXPECT_TRUE(note->Bitmap().Empty());
    }
    EXPECT_EQ(form->N4->Caption(),
              "Расчитываемый темброблок будет вносить на средней частоте полосы пропускания 1kГц затухание около 25 дБ "
              "(R1, R3 около 100 кОм).");
    EXPECT_EQ(form->R1R210010k121->Caption(),
              "При повороте ручек R1 и R3 от упора до упора, затухание, вносимое регулятором на частотах от 100Гц до "
              "10kГц, будет меняться в пределах +-12дБ.");
    EXPECT_EQ(form->R1R3100151->Caption(),
              "Программа расчитывает элементы темброблока при сопротивлении R1, R3 от 100 Ом до 15 МОм.");
    EXPECT_FALSE(form->N5->Caption().empty());
    EXPECT_FALSE(form->N6->Caption().empty());
}

TEST_F(QuarvelLayout, ChoosingANoteChangesNothing) {
    for (TMenuItem* note : {form->N4, form->R1R210010k121, form->R1R3100151, form->N5, form->N6})
        form->MainMenu1->Pick(*note);
    EXPECT_FALSE(form->Label16->Visible());
    EXPECT_EQ(form->Edit1->Text(), "0");
    EXPECT_EQ(form->Label9->Caption(), "");
}

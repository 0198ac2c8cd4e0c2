// The main window made and run as the program makes and runs it, on the widget set for tests: a
// person types, calculates, meets the error box and leaves by Exit or the close control; then every
// window's peer is gone and the display closed.
#include <gtest/gtest.h>

#include <string>

#include "OnTestDisplay.h"
#include "QuarvelUnit1.h"
#include "Separator.h"
#include "WorkedExamples.h"

namespace {

using namespace test_widget_set;

constexpr MenuPlace kCalculate{0, -1}, kExit{1, -1};

class QuarvelSession : public OnTestDisplay {
protected:
    void SetUp() override {
        OnTestDisplay::SetUp();
        Application->SetTitle("Quarvel");
        Application->CreateForm(Quarvel);
    }

    TestEdit& Entry() const { return PeerOf(*Quarvel->Edit1); }
    TestMenu& Bar() const { return PeerOf(*Quarvel->MainMenu1); }
    std::string Result(std::size_t row) const { return Quarvel->ResultLabels()[row]->Caption(); }
};

// The entry's "0" is selected when the window opens: typing replaces it.
TEST_F(QuarvelSession, TypingAndCalculateFillTheResults) {
    Application->Run();
    ASSERT_TRUE(Entry().Focused());
    Entry().Type(InUsersLocale("47"));
    Bar().Click(kCalculate);
    const worked_examples::Example& example = worked_examples::For("47");
    for (std::size_t row = 0; row < example.texts.size(); ++row)
        EXPECT_EQ(Result(row), InUsersLocale(example.texts[row])) << row;
    EXPECT_FALSE(Quarvel->Label16->Visible());
    EXPECT_EQ(PeerOf(*Quarvel->ResultLabels()[0]).caption, Result(0)) << "what the label's peer shows";
}

// Text that is no number opens the error box; after OK the entry has the keyboard, its text and
// its selection as they were, and the results as they were.
TEST_F(QuarvelSession, TextThatIsNoNumberOpensTheErrorBoxAndOkGoesBackToTheEntry) {
    Application->Run();
    Entry().Type("4x7");
    Entry().Select(1, 2);
    Bar().Click(kCalculate);
    ASSERT_NE(OpenErrorBox(), nullptr);
    EXPECT_EQ(OpenErrorBox()->title, "Quarvel");
    EXPECT_EQ(OpenErrorBox()->message, "«4x7» не является правильным числом");
    EXPECT_EQ(OpenErrorBox()->owner, &Quarvel->Peer());
    OpenErrorBox()->PressOk();
    RunPosted();
    EXPECT_TRUE(Entry().Focused());
    EXPECT_EQ(Entry().text, "4x7");
    EXPECT_EQ(Entry().selectionStart, 1);
    EXPECT_EQ(Entry().selectionEnd, 2);
    EXPECT_EQ(Result(0), "");
}

// Exit and the frame's close control alike end the program: the window closes, then its peers go
// and the display closes.
TEST_F(QuarvelSession, ExitAndTheCloseControlEndTheProgram) {
    for (const bool exit : {true, false}) {
        SCOPED_TRACE(exit ? "Exit" : "the close control");
        Application->Run();
        if (exit)
            Bar().Click(kExit);
        else
            PeerOf(*Quarvel).ClickClose();
        EXPECT_FALSE(PeerOf(*Quarvel).shown);
        RunPosted();
        EXPECT_FALSE(Application->DisplayOpen());
        EXPECT_EQ(LivePeers(), 0);
        // The next program, on a display opened afresh.
        Reset();
        Application->Initialize();
        Application->CreateForm(Quarvel);
    }
}

// As on the desktops: Run runs the loop, the person's doing played in it, and returns once the
// program has ended, nothing left of its windows.
TEST_F(QuarvelSession, RunReturnsAfterExitWithEveryWindowGone) {
    std::string shown;
    Script({[this] { Entry().Type("100"); }, [this] { Bar().Click(kCalculate); },
            [this, &shown] {
                shown = Result(0);
                Bar().Click(kExit);
            }});
    Application->Run();
    EXPECT_EQ(shown, InUsersLocale(worked_examples::For("100").texts[0]));
    EXPECT_EQ(LivePeers(), 0);
    EXPECT_EQ(TheDisplay().closed, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "MainWindow.h"
#include "Separator.h"
#include "WorkedExamples.h"

namespace {

// A worked example's results as the user's locale writes them.
WindowState ResultsFor(const std::string& entry) {
    WindowState state;
    const worked_examples::Example& example = worked_examples::For(entry);
    for (std::size_t i = 0; i < state.results.size(); ++i) state.results[i] = InUsersLocale(example.texts[i]);
    return state;
}

const WindowState kAtStart{{}, false};
const WindowState kFor100 = ResultsFor("100");
const WindowState kFor47 = ResultsFor("47");
const WindowState kWarning{{}, true};

class CalculateCommand : public testing::Test {
protected:
    MainWindow window;
};

TEST_F(CalculateCommand, FillsTheResultsAndKeepsTheWarningHidden) {
    EXPECT_EQ(window.State(), kAtStart);
    EXPECT_FALSE(window.Calculate("100"));
    EXPECT_EQ(window.State(), kFor100);
    EXPECT_FALSE(window.Calculate(InUsersLocale("47")));
    EXPECT_EQ(window.State(), kFor47);
}

TEST_F(CalculateCommand, ShowsTheWarningForTheInitialEntryAndOutOfRange) {
    EXPECT_EQ(window.Form().Edit1->Text(), "0");
    EXPECT_FALSE(window.Calculate(window.Form().Edit1->Text()));
    EXPECT_EQ(window.State(), kWarning);
}

TEST_F(CalculateCommand, EmptiesTheResultsOutOfRangeAndHidesTheWarningAgainInRange) {
    EXPECT_FALSE(window.Calculate("100"));
    EXPECT_FALSE(window.Calculate("15000"));
    EXPECT_EQ(window.State(), kWarning);
    EXPECT_FALSE(window.Calculate("100"));
    EXPECT_EQ(window.State(), kFor100);
}

// Text that is no number ends the command before it touches anything: the results and the
// warning stay as they were, whichever they were.
TEST_F(CalculateCommand, AConversionErrorChangesNothing) {
    for (const char* before : {"100", "15000"}) {
        EXPECT_FALSE(window.Calculate(before));
        const WindowState state = window.State();
        for (const char* text : {"abc", "", "1.2.3", "1e99999"}) {
            EXPECT_TRUE(Is<EConvertError>(window.Calculate(text))) << '"' << text << '"';
            EXPECT_EQ(window.State(), state) << '"' << text << "\" after " << before;
        }
    }
}

// Too large for a float: the warning has already been hidden when the error is raised, and the
// results keep what they showed.
TEST_F(CalculateCommand, AnOverflowHidesTheWarningAndKeepsTheResults) {
    EXPECT_FALSE(window.Calculate("100"));
    EXPECT_TRUE(Is<EOverflow>(window.Calculate("1e39")));
    EXPECT_EQ(window.State(), kFor100);

    EXPECT_FALSE(window.Calculate("-5"));
    EXPECT_TRUE(Is<EOverflow>(window.Calculate("-1e4000")));
    EXPECT_EQ(window.State(), kAtStart);
}

TEST_F(CalculateCommand, TheAboutNotesCalculateNothing) {
    EXPECT_FALSE(window.Calculate("100"));
    window.Form().Edit1->SetText("15000");
    for (TMenuItem* note : window.Form().N3->Items()) window.Form().MainMenu1->Pick(*note);
    EXPECT_EQ(window.State(), kFor100);
}

}  // namespace

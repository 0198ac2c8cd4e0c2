// The application on the widget set for tests: errors reported, the error box's flow back to the
// entry, the density chosen, and the loop's end, as on the desktops (a loop of the program's own)
// and in a browser (the page's loop).
#include "TApplication.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "OnTestDisplay.h"
#include "TEdit.h"
#include "TForm.h"
#include "TScreen.h"

namespace {

using namespace test_widget_set;

// What the program wrote to standard error while the test took it. Under node the program's
// standard error is node's own, which GoogleTest cannot take: there it is not checked.
#if defined(__EMSCRIPTEN__)
constexpr bool kStandardErrorTaken = false;
#else
constexpr bool kStandardErrorTaken = true;
#endif

// Reports errors to the test instead of the error box, and restores the application after.
class HandleException : public testing::Test {
protected:
    void SetUp() override {
        Application->OnException = [this](const Exception& e) { reported.push_back(e.Message()); };
    }
    void TearDown() override { Application->OnException = nullptr; }

    template <class E>
    void Raise(E error) {
        try {
            throw error;
        } catch (...) {
            Application->HandleException(std::current_exception());
        }
    }

    std::vector<std::string> reported;
};

TEST_F(HandleException, ReportsEveryKindOfErrorAsAnException) {
    Raise(EConvertError("«abc» не является правильным числом"));
    Raise(std::runtime_error("нет памяти"));
    Raise(42);
    EXPECT_EQ(reported, (std::vector<std::string>{"«abc» не является правильным числом", "нет памяти", ""}));
}

TEST(ShowException, WithoutADisplayWritesTheTitleAndMessageToStandardError) {
    ASSERT_FALSE(Application->DisplayOpen());
    const std::string title = Application->Title();
    Application->SetTitle("Quarvel");
    testing::internal::CaptureStderr();
    Application->ShowException(Exception("Переполнение"));
    const std::string written = testing::internal::GetCapturedStderr();
    if (kStandardErrorTaken) {
        EXPECT_EQ(written, "Quarvel: Переполнение\n");
    }
    Application->SetTitle(title);
}

// The application's main form, with an entry box that has the keyboard once the form shows.
class MainForm : public OnTestDisplay {
protected:
    void SetUp() override {
        OnTestDisplay::SetUp();
        Application->SetTitle("Quarvel");
        Application->CreateForm(form);
        edit = form->InsertComponent(std::make_unique<TEdit>(form));
        edit->SetParent(form);
    }

    TestEdit& Entry() const { return PeerOf(*edit); }

    // The user answers the open box, and the program's end, which waited for it, comes.
    void AnswerTheBoxThenTheEndComes() {
        ASSERT_NE(OpenErrorBox(), nullptr);
        OpenErrorBox()->PressOk();
        RunPosted();
        EXPECT_FALSE(Application->DisplayOpen());
        EXPECT_EQ(LivePeers(), 0);
    }

    TForm* form = nullptr;
    TEdit* edit = nullptr;
};

// The box shows and the call returns; while the box is open nothing behind it acts, and once it has
// closed the entry has the keyboard back with its text and its selection, as the user left them.
TEST_F(MainForm, TheErrorBoxShowsWithoutWaitingAndGivesTheEntryBackAsItWas) {
    Application->Run();
    edit->SetText("4x7");
    Entry().Select(1, 2);
    Application->ShowException(EConvertError("«4x7» не является правильным числом"));
    TestErrorBox* box = OpenErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Quarvel");
    EXPECT_EQ(box->message, "«4x7» не является правильным числом");
    EXPECT_EQ(box->owner, &form->Peer());
    EXPECT_EQ(box->pixelsPerInch, TheScreen->PixelsPerInch());
    EXPECT_TRUE(Application->ModalBoxOpen());
    EXPECT_FALSE(Entry().Focused());

    box->PressOk();
    EXPECT_TRUE(Application->ModalBoxOpen()) << "the rest waits until the loop comes round";
    RunPosted();
    EXPECT_FALSE(Application->ModalBoxOpen());
    EXPECT_TRUE(Entry().Focused());
    EXPECT_EQ(edit->Text(), "4x7");
    EXPECT_EQ(Entry().selectionStart, 1);
    EXPECT_EQ(Entry().selectionEnd, 2);
}

TEST_F(MainForm, ErrorsReportedWhileTheBoxIsOpenShowAfterItInTurn) {
    Application->Run();
    Application->ShowException(Exception("первая"));
    Application->ShowException(Exception("вторая"));
    ASSERT_NE(OpenErrorBox(), nullptr);
    EXPECT_EQ(OpenErrorBox()->message, "первая");
    OpenErrorBox()->PressOk();
    RunPosted();
    ASSERT_NE(OpenErrorBox(), nullptr);
    EXPECT_EQ(OpenErrorBox()->message, "вторая");
    EXPECT_TRUE(Application->ModalBoxOpen());
    OpenErrorBox()->PressOk();
    RunPosted();
    EXPECT_EQ(OpenErrorBox(), nullptr);
    EXPECT_TRUE(Entry().Focused());
}

TEST_F(MainForm, WithoutTheMainFormOnTheScreenTheBoxHasNoOwner) {
    Application->ShowException(Exception("Ошибка"));
    ASSERT_NE(OpenErrorBox(), nullptr);
    EXPECT_EQ(OpenErrorBox()->owner, nullptr);
    OpenErrorBox()->PressOk();
    RunPosted();
}

// In a browser the page's loop runs the program: Run returns at once, and the program ends later,
// when its main form closes; its forms and every peer go, then the display closes.
TEST_F(MainForm, ClosingTheMainFormEndsTheProgramWhereThePageRunsTheLoop) {
    Application->Run();
    EXPECT_TRUE(PeerOf(*form).Showing());
    Application->ShowException(Exception("Ошибка"));  // a box and a hint's window, to go with the rest
    OpenErrorBox()->PressOk();
    RunPosted();
    PeerOf(*form).MovePointer(edit->Left() + 1, edit->Top() + 1);
    edit->SetHint("Входное данное");
    edit->SetShowHint(true);
    PeerOf(*form).MovePointer(edit->Left() + 2, edit->Top() + 1);
    Advance(1);
    ASSERT_NE(LastHintWindow(), nullptr);
    ASSERT_TRUE(LastHintWindow()->shown);

    PeerOf(*form).ClickClose();
    EXPECT_TRUE(Application->Terminating());
    EXPECT_TRUE(Application->DisplayOpen()) << "not while the close is under way";
    RunPosted();
    EXPECT_FALSE(Application->DisplayOpen());
    EXPECT_EQ(TheDisplay().closed, 1);
    EXPECT_EQ(LivePeers(), 0);
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(Application->AccessibleChildren().empty());
}

// On the desktops Run runs the loop until the program has ended: by then its forms and peers are
// gone and the display is closed, all before the program's entry returns.
TEST_F(MainForm, RunReturnsOnceTheProgramHasEndedWhereTheProgramRunsTheLoop) {
    bool showingInTheLoop = false;
    Script({[this, &showingInTheLoop] {
        showingInTheLoop = PeerOf(*form).Showing();
        PeerOf(*form).ClickClose();
    }});
    Application->Run();
    EXPECT_TRUE(showingInTheLoop);
    EXPECT_EQ(TheDisplay().closed, 1);
    EXPECT_EQ(LivePeers(), 0);
}

// A display that goes ends the loop: the program ends all the same.
TEST_F(MainForm, ALoopThatEndsWithoutTheProgramsEndStillEndsIt) {
    Script({});
    Application->Run();
    EXPECT_FALSE(Application->DisplayOpen());
    EXPECT_EQ(LivePeers(), 0);
}

// The end waits for an open error box: the user answers it first.
TEST_F(MainForm, TheEndWaitsForTheErrorBox) {
    Application->Run();
    Application->ShowException(Exception("Ошибка"));
    Application->Terminate();
    RunPosted();
    EXPECT_TRUE(Application->DisplayOpen());
    AnswerTheBoxThenTheEndComes();
}

// An error that ends the start is shown and confirmed before the program ends: where the program
// runs its own loop, Terminate runs it until the user has closed the box.
TEST_F(MainForm, AnErrorThatEndsTheStartIsConfirmedBeforeTheEnd) {
    bool boxOpenInTheLoop = false;
    Script({[&boxOpenInTheLoop] {
        boxOpenInTheLoop = OpenErrorBox() != nullptr;
        if (boxOpenInTheLoop) OpenErrorBox()->PressOk();
    }});
    Application->ShowException(Exception("Нет описания окна"));
    Application->Terminate();
    EXPECT_TRUE(boxOpenInTheLoop);
    EXPECT_FALSE(Application->DisplayOpen());
    EXPECT_EQ(LivePeers(), 0);
}

// Where the page runs the loop, the box stays when the program's entry has returned, and the program
// ends once it is answered.
TEST_F(MainForm, AnErrorThatEndsTheStartInAPageEndsItOnceAnswered) {
    Application->ShowException(Exception("Нет описания окна"));
    Application->Terminate();
    EXPECT_TRUE(Application->DisplayOpen());
    AnswerTheBoxThenTheEndComes();
}

// Once the first frame is on the screen, the application is made known to assistive technologies:
// not before, and not while the frame is drawn.
TEST_F(MainForm, AssistiveTechnologiesHearOfTheProgramAfterItsFirstFrame) {
    Application->Run();
    EXPECT_EQ(TheDisplay().watched, 0);
    RunPosted();
    EXPECT_EQ(TheDisplay().watched, 1);
}

// ---- The density ----

void SetScale(const char* scale) {
#ifdef _WIN32
    _putenv_s("QUARVEL_SCALE", scale ? scale : "");
#else
    if (scale)
        setenv("QUARVEL_SCALE", scale, 1);
    else
        unsetenv("QUARVEL_SCALE");
#endif
}

// QUARVEL_SCALE (null: unset) and the desktop's setting, and what the screen is drawn at.
struct DensityCase {
    const char* scale;
    std::optional<DensitySetting> desktop;
    int pixelsPerInch;
    bool scaleGiven;
    std::string named;  // the line on standard error, if any
};

class Density : public testing::TestWithParam<DensityCase> {};

TEST_P(Density, ComesFromTheUsersScaleElseTheDesktopsSetting) {
    const DensityCase& c = GetParam();
    Reset();
    TheDisplay().density = c.desktop;
    SetScale(c.scale);
    Application->SetTitle("Quarvel");
    testing::internal::CaptureStderr();
    Application->Initialize();
    const std::string written = testing::internal::GetCapturedStderr();
    if (kStandardErrorTaken) {
        EXPECT_EQ(written, c.named);
    }
    EXPECT_EQ(TheScreen->PixelsPerInch(), c.pixelsPerInch);
    EXPECT_EQ(TheScreen->ScaleGiven(), c.scaleGiven);
    SetScale(nullptr);
    Application->Terminate();
    RunPosted();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Density,
    testing::Values(DensityCase{nullptr, std::nullopt, 96, false, ""},
                    DensityCase{nullptr, DensitySetting{"Xft.dpi", "144"}, 144, false, ""},
                    DensityCase{"2", DensitySetting{"Xft.dpi", "144"}, 192, true, ""},
                    DensityCase{"7", DensitySetting{"DPI", "120"}, 120, false,
                                "Quarvel: QUARVEL_SCALE «7» не учитывается: масштаб — число от 1 до 3\n"},
                    DensityCase{nullptr, DensitySetting{"Xft.dpi", "x"}, 96, false,
                                "Quarvel: Xft.dpi «x» не учитывается: плотность экрана — число от 24 до 960 "
                                "точек на дюйм\n"}));

// A form that goes to a monitor of another density is drawn anew at it, unless the user chose a
// scale: that holds on every monitor.
TEST(DensityChanged, ScalesTheFormUnlessTheUserChoseAScale) {
    for (const bool given : {false, true}) {
        TheScreen->SetScaleGiven(given);
        TForm form(nullptr);
        form.SetPixelsPerInch(96);
        form.SetClientWidth(668);
        static_cast<FormPeerEvents&>(form).DensityChanged(144);
        EXPECT_EQ(form.ClientWidth(), given ? 668 : 1002) << (given ? "a scale given" : "no scale given");
    }
    TheScreen->SetScaleGiven(false);
}

}  // namespace

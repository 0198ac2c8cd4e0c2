#include "TApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ScreenDensity.h"
#include "TControl.h"
#include "TForm.h"
#include "TScreen.h"
#include "WidgetSet.h"

namespace {
TApplication theApplication;
}  // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr), title_(widget_set::ProgramName()) {}

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize() {
    if (displayOpen_) return;
    const ScreenDensity density = ChooseScreenDensity(std::getenv("QUARVEL_SCALE"), widget_set::Open(*this));
    displayOpen_ = true;
    // A setting of the user's that makes no sense is named, and the program goes on without it.
    for (const std::string& ignored : density.ignored)
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), ignored.c_str());
    TheScreen->SetPixelsPerInch(density.pixelsPerInch);
    TheScreen->SetScaleGiven(density.scaleGiven);
}

void TApplication::SetWindowClass(const std::string& instance) { widget_set::SetWindowClass(instance); }

void TApplication::Run() {
    if (!mainForm_ || terminated_) return;
    // After the frame is on the screen, not while it is drawn: nothing of it delays the first frame.
    mainForm_->OnFirstDrawn = [this] { QueueAsyncCall([this] { widget_set::WatchAssistiveTechnologies(*this); }); };
    mainForm_->Show();
    EnterLoop();
}

void TApplication::EnterLoop() {
    if (looping_) return;
    looping_ = true;
    bool ended = false;
    try {
        ended = widget_set::RunLoop();
    } catch (...) {
        looping_ = false;  // an error the loop could not report ends it: the program's entry reports it
        throw;
    }
    // The loop ended by the program's end, or because the display went. Where it returned at once,
    // the page's loop runs the program from here on.
    if (ended) Finish();
}

void TApplication::Terminate() {
    if (!displayOpen_) {
        Finish();
        return;
    }
    if (!terminated_) {
        terminated_ = true;
        // An open error box is answered first: its closing ends the program.
        QueueAsyncCall([this] {
            if (!errorBox_) Finish();
        });
    }
    EnterLoop();
}

void TApplication::PointerMoved(const FormPeer* form, int clientX, int clientY, int screenX, int screenY) {
    hints_.PointerMoved(TheScreen->FormOf(form), clientX, clientY, screenX, screenY);
}

void TApplication::HandleException(const std::exception_ptr& error) {
    const auto report = [this](const Exception& e) {
        if (OnException)
            OnException(e);
        else
            ShowException(e);
    };
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        report(e);
    } catch (const std::exception& e) {
        report(Exception(e.what()));
    } catch (...) {
        report(Exception(""));
    }
}

void TApplication::ShowException(const Exception& error) {
    if (!displayOpen_) {
        // stdio, not iostream: the streams' start-up alone would add half a megabyte to every run.
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), error.Message().c_str());
        return;
    }
    errors_.push_back(error.Message());
    if (!errorBox_) ShowNextError();
}

void TApplication::ShowNextError() {
    focusForm_ = nullptr;
    focused_ = nullptr;
    for (TForm* form : TheScreen->Forms())
        if (TControl* control = form->FocusedControl()) {
            focusForm_ = form;
            focused_ = control;
        }
    FormPeer* owner = mainForm_ && mainForm_->Visible() ? &mainForm_->Peer() : nullptr;
    errorBox_ = widget_set::NewErrorBox(*this);
    errorBox_->SetPixelsPerInch(TheScreen->PixelsPerInch());
    errorBox_->Show(title_, errors_.front(), owner);
}

// The box may tell of its closing from its own button's handling, or before Show has returned: the
// rest waits until the loop comes round.
void TApplication::Closed() {
    QueueAsyncCall([this] { ErrorBoxDone(); });
}

void TApplication::ErrorBoxDone() {
    if (!errorBox_) return;  // the program ended meanwhile
    errorBox_.reset();
    errors_.pop_front();
    // The control that had the keyboard has it back as it was: its peer's focus, not the control's,
    // which would select the entry box's whole text.
    const auto& forms = TheScreen->Forms();
    if (focusForm_ && std::find(forms.begin(), forms.end(), focusForm_) != forms.end() && focusForm_->Showing()) {
        const auto& controls = focusForm_->Controls();
        if (std::find(controls.begin(), controls.end(), focused_) != controls.end() && focused_->Visible())
            focused_->Peer().SetFocus();
    }
    focusForm_ = nullptr;
    focused_ = nullptr;
    if (!errors_.empty())
        ShowNextError();
    else if (terminated_)
        Finish();
}

void TApplication::Finish() {
    // Assistive technologies find the objects gone before the controls are.
    if (AccessibleSink* sink = AccessibilitySink(); sink && displayOpen_) sink->Gone(*this);
    ForgetWindows();
    hints_.Release();
    errorBox_.reset();
    errors_.clear();
    focusForm_ = nullptr;
    focused_ = nullptr;
    DestroyComponents();
    mainForm_ = nullptr;
    TheScreen->ReleaseCursors();
    timers_.Clear();
    asyncCalls_.Clear();
    if (displayOpen_) widget_set::Close();
    displayOpen_ = false;
    terminated_ = false;
    looping_ = false;
}

#include "TApplication.h"

#include <cstdio>
#include <cstdlib>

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
    const ScreenDensity density = widget_set::Open(*this);
    displayOpen_ = true;
    // A setting of the user's that makes no sense is named, and the program goes on without it.
    for (const std::string& ignored : density.ignored)
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), ignored.c_str());
    TheScreen->SetPixelsPerInch(density.pixelsPerInch);
}

void TApplication::SetWindowClass(const std::string& instance) { widget_set::SetWindowClass(instance); }

void TApplication::Run() {
    if (!mainForm_) return;
    // After the frame is on the screen, not while it is drawn: nothing of it delays the first frame.
    mainForm_->OnFirstDrawn = [this] { widget_set::Post([this] { widget_set::WatchAssistiveTechnologies(*this); }); };
    running_ = true;
    mainForm_->Show();
    // The loop ends when the main form is closed, even if another window (an error box) were still
    // open. A main form the window manager has minimised, or shows on another desktop, is still open.
    while (mainForm_->Visible() && widget_set::HandleEvents()) {}
    // Assistive technologies find the objects gone before the controls are.
    if (AccessibleSink* sink = AccessibilitySink()) sink->Gone(*this);
}

bool TApplication::ModalBoxOpen() const { return widget_set::ModalWindowOpen(); }

bool TApplication::Terminating() const { return running_ && mainForm_ && !mainForm_->Visible(); }

void TApplication::PointerMoved(FormPeerEvents* form, int clientX, int clientY, int screenX, int screenY) {
    hints_.PointerMoved(dynamic_cast<TForm*>(form), clientX, clientY, screenX, screenY);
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
    // The message font is the desktop's default, the one a form's text takes unless it says
    // otherwise: the same face on every machine that has the program's fonts. The box is a dialog,
    // on the button face.
    FormPeer* owner = mainForm_ && mainForm_->Visible() ? &mainForm_->Peer() : nullptr;
    widget_set::ShowErrorBox(title_, error.Message(), owner, TheScreen->PixelsPerInch(), TFont{}, clBtnFace, this);
}

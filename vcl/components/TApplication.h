#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Accessible.h"
#include "AsyncCalls.h"
#include "ErrorBoxPeer.h"
#include "Exception.h"
#include "HintController.h"
#include "LoopEvents.h"
#include "LoopTimers.h"
#include "TComponent.h"

class TControl;
class TForm;

// The application: owns the forms, runs the loop, and reports every error a handler raises in the
// error box, after which the loop goes on. It sees the user's input before its window does (for
// the hints), and keeps the loop's timers and posted jobs. To assistive technologies it is the root
// of the tree: its main form, and the error box while it is open.
//
// The loop and the error box are written so that nothing waits: the error box shows and the program
// goes on, nothing behind it taking input, until the user closes it; the program ends when its main
// form closes, once no error box is open. On the desktops Run runs the platform's loop until then;
// in a browser it returns at once and the page's loop runs the program. When the program ends the
// application destroys its forms, then lets the widget set close the display: all of it before Run
// returns on the desktops.
class TApplication : public TComponent, public AccessibleApplication, private LoopEvents, private ErrorBoxPeerEvents {
public:
    TApplication();
    ~TApplication() override;

    // Opens the display, and from then on sees every event on its way to its window (for the
    // hints). The screen's density comes from the user's scale (QUARVEL_SCALE) where it is given,
    // else from the desktop's setting. Throws Exception when there is no display to open.
    void Initialize();
    bool DisplayOpen() const { return displayOpen_; }

    // The title names the program to the user: the error box's caption. Until it is set, the
    // name the program was started by.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    // The class the desktop knows every window the program shows from then on by, which it matches
    // to the program's desktop entry: a lower-case instance name.
    void SetWindowClass(const std::string& instance);
    // The help file the standard help request would open; the program has no help command.
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string helpFile) { helpFile_ = std::move(helpFile); }

    // Creates a form owned by the application and points `reference` at it. The first form
    // created is the main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        reference = InsertComponent(std::make_unique<Form>(this));
        if (!mainForm_) {
            mainForm_ = reference;
            AddWindow(*reference);
        }
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the loop: on the desktops until the program has ended; in a
    // browser it returns at once, the page's loop running the program from then on. Once the main
    // form has been drawn, the application makes itself known to assistive technologies where the
    // platform needs it to.
    void Run();
    // Ends the program: once no error box is open, the forms are destroyed and the display closes.
    // Closing the main form calls it. Called outside the loop (after an error ended the start), it
    // runs the loop until then where the program runs its own: the error box is answered first.
    void Terminate();
    // The program is ending.
    bool Terminating() const { return terminated_; }

    std::string AccessibleName() const override { return title_; }

    // Reports an error a handler raised: through OnException when it is set, else in the error
    // box. An error that is no Exception is reported with its own text, or with none.
    void HandleException(const std::exception_ptr& error);
    std::function<void(const Exception&)> OnException;

    // The error box, titled with the application's title, a dialog of the main form: it shows, and
    // the call returns while the box stays open, modal, until the user closes it; the control that
    // had the keyboard has it back then, with its text and selection. An error reported while a box
    // is open waits for it and shows after it. Without a display the message goes to standard error
    // instead.
    void ShowException(const Exception& error);
    // An error box is open: requests from outside wait until it has closed.
    bool ModalBoxOpen() const { return errorBox_ != nullptr; }

    // When the hints of the controls under the pointer show and go.
    HintController& Hints() { return hints_; }
    // The loop's timers.
    LoopTimers& Timers() { return timers_; }
    // Runs `job` from the loop once the current event (or call from outside) is done, as a posted
    // message runs: the caller never waits for it.
    void QueueAsyncCall(std::function<void()> job) { asyncCalls_.Queue(std::move(job)); }

private:
    void PointerMoved(const FormPeer* form, int clientX, int clientY, int screenX, int screenY) override;
    void PointerLeft() override { hints_.PointerLeft(); }
    void ButtonOrKey() override { hints_.ButtonOrKey(); }
    void FormHidden() override { hints_.WindowHidden(); }
    void TimerExpired() override { timers_.Expired(); }
    void Posted() override { asyncCalls_.RunNext(); }
    void Closed() override;

    // The first error waiting shows in the error box.
    void ShowNextError();
    // The error box has closed: the keyboard goes back, and the next error shows, or the program ends.
    void ErrorBoxDone();
    // Runs the platform's loop where the program runs its own.
    void EnterLoop();
    // The program's end, once the loop has come round: forms, hints, cursors, timers, then the display.
    void Finish();

    bool displayOpen_ = false;
    std::string title_;
    std::string helpFile_;
    TForm* mainForm_ = nullptr;
    bool looping_ = false;     // the loop runs the program: Run's, or the page's
    bool terminated_ = false;  // the program is ending
    LoopTimers timers_;
    AsyncCalls asyncCalls_;
    HintController hints_{timers_};
    std::unique_ptr<ErrorBoxPeer> errorBox_;
    std::deque<std::string> errors_;  // the message the box shows, and those waiting for it
    // The control that had the keyboard when the box opened, and its form: it has it back after.
    TForm* focusForm_ = nullptr;
    TControl* focused_ = nullptr;
};

// The program's one application object.
extern TApplication* const Application;

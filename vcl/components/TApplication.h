#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Accessible.h"
#include "Exception.h"
#include "HintController.h"
#include "InputObserver.h"
#include "TComponent.h"

class TForm;

// The application: owns the main form, runs the message loop, and reports every error a handler
// raises in the error box, after which the loop goes on. It sees the user's input before its window
// does (for the hints). To assistive technologies it is the root of the tree: its main form, and
// the error box while it is open.
class TApplication : public TComponent, public AccessibleApplication, private InputObserver {
public:
    TApplication();
    ~TApplication() override;

    // Opens the display, and from then on sees every event on its way to its window (for the
    // hints). Throws Exception when there is no display to open.
    void Initialize();
    bool DisplayOpen() const { return displayOpen_; }

    // The title names the program to the user: the error box's caption. Until it is set, the
    // name the program was started by.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    // The class the desktop knows every window the program shows from then on by: on X11 the
    // WM_CLASS `instance`, and the class made of it, its first letter in capitals, which the desktop
    // matches to the desktop entry's StartupWMClass and shows as the program's name where no entry
    // claims the window.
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

    // Shows the main form and runs the message loop until the main form closes. Once the main form
    // has been drawn, the application makes itself known to assistive technologies where the
    // platform needs it to.
    void Run();
    // The main form has closed, or is closing: the program is ending.
    bool Terminating() const;

    std::string AccessibleName() const override { return title_; }

    // Reports an error a handler raised: through OnException when it is set, else in the error
    // box. An error that is no Exception is reported with its own text, or with none.
    void HandleException(const std::exception_ptr& error);
    std::function<void(const Exception&)> OnException;

    // The error box, titled with the application's title, a dialog of the main form. Without a
    // display the message goes to standard error instead.
    void ShowException(const Exception& error);
    // An error box is open: requests from outside wait until it has closed.
    bool ModalBoxOpen() const;

    // When the hints of the controls under the pointer show and go.
    HintController& Hints() { return hints_; }

private:
    void PointerMoved(FormPeerEvents* form, int clientX, int clientY, int screenX, int screenY) override;
    void PointerLeft() override { hints_.PointerLeft(); }
    void ButtonOrKey() override { hints_.ButtonOrKey(); }
    void WindowHidden() override { hints_.WindowHidden(); }

    bool displayOpen_ = false;
    std::string title_;
    std::string helpFile_;
    TForm* mainForm_ = nullptr;
    bool running_ = false;
    HintController hints_;
};

// The program's one application object.
extern TApplication* const Application;

// The program: the floating-point environment, the application object, the main window and the
// message loop. The command line is ignored.
#include "FloatingPoint.h"
#include "QuarvelUnit1.h"
#include "QuarvelVersion.h"
#include "TApplication.h"

// Exit codes: 0 when the user closed the main window, 1 when an error ended the program after
// it was reported. By the time main returns the window, and all the toolkit made for it, is gone.
int main() {
    Set8087CW(Default8087CW);
    try {
        Application->Initialize();
        Application->SetHelpFile("Quarvel");
        Application->SetTitle("Quarvel");
        Application->SetWindowClass(QUARVEL_WINDOW_INSTANCE);
        Application->CreateForm(Quarvel);
        Application->Run();
    } catch (...) {
        // The error box, answered before the program ends.
        Application->HandleException(std::current_exception());
        Application->Terminate();
        return 1;
    }
    return 0;
}

/*
 * Shows the error in the system's modal message box, owned by the form's window while that form is
 * visible, then tells the events that the box has closed.
 */
#include "Win32ErrorBox.h"

#include <windows.h>

#include "Win32Form.h"
#include "Win32Text.h"
#include "Win32Windows.h"

void Win32ErrorBox::Show(const std::string& title, const std::string& message, FormPeer* owner) {
    // A hidden or absent form gives no owner, so the box goes task-modal instead.
    const HWND window = owner && owner->Visible() ? Win32Form::Of(*owner).Handle() : nullptr;
    const std::wstring text = Widen(message), caption = Widen(title);
    // Without an owner it holds every window of the program's.
    MessageBoxW(window, text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP | (window ? 0 : MB_TASKMODAL));
    events_.Closed();
    RaiseKeptError();
}

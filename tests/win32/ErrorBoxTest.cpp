// The error box: the system's message box, owned by the form, with the stop icon and OK; while it
// is open the program's windows take nothing, and afterwards the entry has the keyboard again.
// Windows' box waits in a loop of its own: it has told of its closing by the time Show returns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PeerRecorders.h"
#include "TEdit.h"
#include "TForm.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

// The message box a window owns, or null.
HWND MessageBoxOf(HWND owner) {
    struct Search {
        HWND owner, found;
    } search{owner, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (ClassOf(window) == L"#32770" && GetWindow(window, GW_OWNER) == s.owner) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the box showed, read while it was open.
struct Seen {
    bool open = false, ownerDisabled = false;
    std::wstring title, message;
    HICON icon = nullptr;
};

// Read from the box's own loop, which runs the thread's timers, then OK.
HWND reading = nullptr;
Seen seen;

void ReadTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND box = MessageBoxOf(reading);
    if (!box) return;
    seen.open = true;
    seen.ownerDisabled = !IsWindowEnabled(reading);
    seen.title = TextOf(box);
    seen.message = TextOf(GetDlgItem(box, 0xFFFF));
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

struct Closings : ErrorBoxPeerEvents {
    int count = 0;
    void Closed() override { ++count; }
};

TEST(ErrorBox, IsTheSystemsMessageBoxOfTheFormWithTheStopIcon) {
    DisplayObserver();
    TForm form(nullptr);
    auto* edit = form.InsertComponent(std::make_unique<TEdit>(&form));
    edit->SetParent(&form);
    edit->SetText("abc");
    form.Show();
    const HWND window = WindowOf(form.Peer()), entry = WindowOf(edit->Peer());
    ASSERT_TRUE(RunUntil([window] { return GetActiveWindow() == window; }));
    SendMessageW(entry, EM_SETSEL, 1, 2);

    reading = window;
    SetTimer(nullptr, 0, 300, ReadTheBox);
    Closings closings;
    const std::unique_ptr<ErrorBoxPeer> box = widget_set::NewErrorBox(closings);
    box->Show("Quarvel", "«abc» не является правильным числом", &form.Peer());
    EXPECT_EQ(closings.count, 1);
    ASSERT_TRUE(seen.open);
    EXPECT_TRUE(seen.ownerDisabled);
    EXPECT_EQ(seen.title, L"Quarvel");
    EXPECT_EQ(seen.message, Widen("«abc» не является правильным числом"));
    EXPECT_EQ(seen.icon, LoadIconW(nullptr, IDI_HAND));

    EXPECT_TRUE(IsWindowEnabled(window));
    ASSERT_TRUE(RunUntil([entry] { return GetFocus() == entry; }));
    DWORD start = 0, end = 0;
    SendMessageW(entry, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    form.Close();
}

}  // namespace

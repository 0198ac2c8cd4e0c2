// The form's window: a top-level window with Windows' frame and menu bar round the client area the
// form asks for, at the density of the prefix the test runs in (96, or 144 with with-wine --dpi).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PeerRecorders.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "WidgetSet.h"

namespace {

using namespace win32_test;

// A form with the main window's menu bar: two commands and a list.
class FormWithMenu : public testing::Test {
protected:
    FormWithMenu() {
        DisplayObserver();
        menu = form.InsertComponent(std::make_unique<TMainMenu>(&form));
        for (const char* caption : {"Рассчитать!", "Выход из программы", "О программе"}) {
            auto* item = form.InsertComponent(std::make_unique<TMenuItem>(&form));
            item->SetCaption(caption);
            menu->Add(*item);
        }
        auto* note = form.InsertComponent(std::make_unique<TMenuItem>(&form));
        note->SetCaption("Заметка");
        menu->Items()[2]->Add(*note);
        form.SetMenu(menu);
    }
    ~FormWithMenu() override { form.Close(); }

    HWND Window() { return WindowOf(form.Peer()); }

    TForm form{nullptr};
    TMainMenu* menu = nullptr;
};

// Windows' frame at the window's density, however thick, leaves the form the area it asked for
// inside it: the menu bar and the client area below it, the bar on as many rows as Windows gives
// it (two on a window too narrow for its items on one) and the client area the rest.
TEST_F(FormWithMenu, TheBarAndTheAreaBelowItAreWhatTheFormAsks) {
    const int barRoom = form.Height() - form.ClientHeight() - 2 * TForm::FrameBorder - TForm::CaptionHeight;
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{668, 328}, Case{200, 90}, Case{1000, 700}}) {
        form.SetClientWidth(c.width);
        form.SetClientHeight(c.height);
        form.Show();
        ASSERT_TRUE(RunUntil([this] { return IsWindowVisible(Window()) != FALSE; }));
        EXPECT_EQ(GetDpiForWindow(Window()), ExpectedDpi());
        RECT client{};
        GetClientRect(Window(), &client);
        // The bar is the window's own, just above the client area.
        MENUBARINFO bar{};
        bar.cbSize = sizeof bar;
        ASSERT_TRUE(GetMenuBarInfo(Window(), OBJID_MENU, 0, &bar));
        POINT origin{0, 0};
        ClientToScreen(Window(), &origin);
        EXPECT_LT(bar.rcBar.top, origin.y);
        EXPECT_GE(bar.rcBar.bottom, origin.y);
        EXPECT_EQ(client.right, c.width);
        EXPECT_EQ(bar.rcBar.bottom - bar.rcBar.top + client.bottom, barRoom + c.height);
        EXPECT_EQ(form.ClientWidth(), c.width);
        EXPECT_EQ(form.ClientHeight(), c.height);
    }
    // Narrower than Windows lets a window be, the area is as wide as it can be, and the form knows.
    form.SetClientWidth(20);
    RECT narrow{};
    GetClientRect(Window(), &narrow);
    EXPECT_GE(narrow.right, 20);
    EXPECT_EQ(form.ClientWidth(), narrow.right);
}

TEST_F(FormWithMenu, TheWindowIsAResizableTopLevelOfTheProgramsClassWithItsIcon) {
    widget_set::SetWindowClass("quarvel");
    TForm named(nullptr);
    named.SetIcon(TPicture::FromResource("pixels.png"));
    named.SetCaption("Quarvel");
    const HWND window = WindowOf(named.Peer());
    EXPECT_EQ(ClassOf(window), L"Quarvel");
    EXPECT_EQ(TextOf(window), L"Quarvel");
    EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    // Big and small, at the sizes of the window's density.
    struct Icon {
        WPARAM kind;
        int metric;
    };
    for (const Icon& i : {Icon{ICON_BIG, SM_CXICON}, Icon{ICON_SMALL, SM_CXSMICON}}) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, i.kind, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetricsForDpi(i.metric, GetDpiForWindow(window)));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

// Where the form puts its frame before it is shown, the frame is once it is (Wine tells no
// visible frame apart from the window's rectangle).
TEST_F(FormWithMenu, TheFrameGoesWhereTheFormPutsIt) {
    form.SetLeft(63);
    form.SetTop(122);
    EXPECT_EQ(form.Left(), 63);
    form.Show();
    ASSERT_TRUE(RunUntil([this] { return IsWindowVisible(Window()) != FALSE; }));
    Settle();
    RECT window{};
    GetWindowRect(Window(), &window);
    EXPECT_EQ(window.left, 63);
    EXPECT_EQ(window.top, 122);
    EXPECT_EQ(form.Left(), 63);
    EXPECT_EQ(form.Top(), 122);
}

TEST_F(FormWithMenu, ClosingByTheFrameClosesTheForm) {
    form.Show();
    ASSERT_TRUE(form.Visible());
    SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(IsWindowVisible(Window()));
    EXPECT_TRUE(IsWindow(Window()));  // the form destroys it, when it goes
}

// As a dialog box does: the control that had the keyboard when the window lost it has it again
// when the window is activated, its selection kept.
TEST_F(FormWithMenu, TheEntryGetsTheKeyboardBackWhenTheFormIsActivatedAgain) {
    auto* edit = form.InsertComponent(std::make_unique<TEdit>(&form));
    edit->SetParent(&form);
    edit->SetText("4700");
    form.Show();
    ASSERT_TRUE(RunUntil([this] { return GetActiveWindow() == Window(); }));
    const HWND entry = WindowOf(edit->Peer());
    EXPECT_EQ(GetFocus(), entry);
    SendMessageW(entry, EM_SETSEL, 1, 3);

    const HWND other = CreateWindowExW(0, L"STATIC", L"другое окно", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    ASSERT_TRUE(RunUntil([this] { return !(form.States() & AccessibleState::Active); }));
    EXPECT_NE(GetFocus(), entry);

    SetActiveWindow(Window());
    ASSERT_TRUE(RunUntil([this] { return (form.States() & AccessibleState::Active) != 0; }));
    EXPECT_EQ(GetFocus(), entry);
    DWORD start = 0, end = 0;
    SendMessageW(entry, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    DestroyWindow(other);
}

// Moved to a monitor of another density, the form scales itself and the window goes where Windows
// suggests, the client area as large as the form now asks.
TEST_F(FormWithMenu, ANewDensityScalesTheFormWhereWindowsSuggests) {
    auto* edit = form.InsertComponent(std::make_unique<TEdit>(&form));
    edit->SetParent(&form);
    edit->SetBounds(100, 10, 113, 21);
    const auto dpi = static_cast<int>(ExpectedDpi());
    form.SetPixelsPerInch(dpi);
    form.SetClientWidth(300);
    form.SetClientHeight(160);
    form.Show();
    RECT suggested{40, 50, 40 + 700, 50 + 450};
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form.PixelsPerInch(), 2 * dpi);
    EXPECT_EQ(form.ClientWidth(), 600);
    EXPECT_EQ(form.ClientHeight(), 320);
    RECT client{}, window{};
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, 600);
    MENUBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetMenuBarInfo(Window(), OBJID_MENU, 0, &bar));
    const int barRoom = form.Height() - form.ClientHeight() - 2 * TForm::FrameBorder - TForm::CaptionHeight;
    EXPECT_EQ(bar.rcBar.bottom - bar.rcBar.top + client.bottom, barRoom + 320);
    GetWindowRect(Window(), &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.top, 50);
    RECT entry{};
    GetWindowRect(WindowOf(edit->Peer()), &entry);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&entry), 2);
    EXPECT_EQ(entry.left, 200);
    EXPECT_EQ(entry.top, 20);
    EXPECT_EQ(entry.right - entry.left, 226);
}

// The peer tells its form what the user does to the window.
TEST(FormPeer, TellsItsFormOfTabTheFirstFrameAndTheKeyboard) {
    DisplayObserver();
    FormEvents events;
    EditEvents editEvents;
    std::unique_ptr<FormPeer> form = widget_set::NewForm(events);
    std::unique_ptr<EditPeer> edit = widget_set::NewEdit(editEvents);
    form->InsertControl(*edit, 0);
    form->Show();
    edit->SetFocus();
    const auto heard = [&events](const char* what) {
        return std::find(events.heard.begin(), events.heard.end(), what) != events.heard.end();
    };
    ASSERT_TRUE(RunUntil([&heard] { return heard("drawn"); }));
    EXPECT_TRUE(heard("active"));
    EXPECT_EQ(editEvents.focus, 1);

    // Tab goes to the form, not into the box.
    PostMessageW(WindowOf(*edit), WM_KEYDOWN, VK_TAB, 0);
    ASSERT_TRUE(RunUntil([&heard] { return heard("tab"); }));
    EXPECT_EQ(TextOf(WindowOf(*edit)), L"");
    form->Hide();
}

}  // namespace

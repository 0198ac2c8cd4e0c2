// The entry box: Windows' EDIT control, its commands, and what it tells its box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PeerRecorders.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

class EntryInForm : public testing::Test {
protected:
    EntryInForm() {
        DisplayObserver();
        form->InsertControl(*edit, 0);
        edit->SetBounds(10, 10, 113, 21);
        form->SetClientSize(200, 60);
    }
    ~EntryInForm() override { form->RemoveControl(*edit); }

    HWND Entry() { return WindowOf(*edit); }
    std::pair<DWORD, DWORD> Selection() {
        DWORD start = 0, end = 0;
        SendMessageW(Entry(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    FormEvents formEvents;
    EditEvents events;
    std::unique_ptr<FormPeer> form = widget_set::NewForm(formEvents);
    std::unique_ptr<EditPeer> edit = widget_set::NewEdit(events);
};

std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"(no clipboard)";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

TEST_F(EntryInForm, IsAnEditControlThatScrollsItsOneLine) {
    EXPECT_EQ(ClassOf(Entry()), L"Edit");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Entry(), GWL_STYLE));
    EXPECT_TRUE(style & ES_AUTOHSCROLL);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_FALSE(style & ES_MULTILINE);
    EXPECT_TRUE(GetWindowLongPtrW(Entry(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    form->Show();
    EXPECT_EQ(GetParent(Entry()), WindowOf(*form));
}

// The text crosses as UTF-8; the program's own text tells nothing and leaves nothing to undo, the
// user's typing tells the edit and the caret's move.
TEST_F(EntryInForm, TellsItsBoxOfTheUsersEditsAndNotOfTheProgramsText) {
    edit->SetText("Ёмкость 47");
    EXPECT_EQ(TextOf(Entry()), Widen("Ёмкость 47"));
    EXPECT_EQ(edit->Text(), "Ёмкость 47");
    EXPECT_EQ(events.edits, 0);
    EXPECT_FALSE(edit->CanUndo());

    SendMessageW(Entry(), EM_SETSEL, 10, 10);
    SendMessageW(Entry(), WM_CHAR, L'5', 0);
    EXPECT_EQ(edit->Text(), "Ёмкость 475");
    EXPECT_EQ(events.edits, 1);
    EXPECT_EQ(events.caretMoves, 1);
    EXPECT_TRUE(edit->CanUndo());

    edit->SetFocus();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(events.focus, 1);
}

// Each command does what its key does in Windows' edit control, through the desktop's clipboard;
// undoing again redoes.
TEST_F(EntryInForm, TheEditCommandsActAsTheirKeys) {
    edit->SetText("4700");
    edit->SelectAll();
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 4}));
    EXPECT_EQ(edit->Caret(), 4);
    edit->CopyToClipboard();
    EXPECT_EQ(Clipboard(), L"4700");
    edit->ClearSelection();
    EXPECT_EQ(edit->Text(), "");
    ASSERT_TRUE(edit->CanUndo());
    edit->Undo();
    EXPECT_EQ(edit->Text(), "4700");
    edit->Undo();
    EXPECT_EQ(edit->Text(), "");

    edit->SetText("12");
    edit->SelectAll();
    edit->CutToClipboard();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(Clipboard(), L"12");
    edit->PasteFromClipboard();
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "1212");
    EXPECT_GE(events.edits, 5);  // each command's change is the user's
}

// Alt+Backspace undoes, and pressed again redoes, as Ctrl+Z does and as in Windows' own edit boxes;
// its character opens no menu. (The keys as Windows sends them while Alt is held.)
TEST_F(EntryInForm, AltBackspaceUndoesAndRedoes) {
    edit->SetText("47");
    SendMessageW(Entry(), EM_SETSEL, 2, 2);
    SendMessageW(Entry(), WM_CHAR, L'0', 0);
    ASSERT_EQ(edit->Text(), "470");
    const int editsBefore = events.edits;
    const LPARAM altHeld = static_cast<LPARAM>(KF_ALTDOWN) << 16 | 1;
    const auto altBackspace = [this, altHeld] {
        EXPECT_EQ(SendMessageW(Entry(), WM_SYSKEYDOWN, VK_BACK, altHeld), 0);
        EXPECT_EQ(SendMessageW(Entry(), WM_SYSCHAR, VK_BACK, altHeld), 0);
    };
    altBackspace();
    EXPECT_EQ(edit->Text(), "47");
    EXPECT_GT(events.edits, editsBefore) << "the undo is the user's edit";
    altBackspace();
    EXPECT_EQ(edit->Text(), "470");
    // Backspace alone still deletes.
    SendMessageW(Entry(), WM_KEYDOWN, VK_BACK, 1);
    SendMessageW(Entry(), WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(edit->Text(), "47");
}

// Windows counts the selection in UTF-16 units; the caret stands after as many characters, a
// character beyond the basic plane being one.
TEST_F(EntryInForm, TheCaretCountsCharacters) {
    edit->SetText("Ём\U0001D11E7");  // Ё м 𝄞 7: five units, four characters
    struct Case {
        int start, end, caret;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{4, 4, 3}, Case{5, 5, 4}, Case{1, 5, 4}}) {
        SendMessageW(Entry(), EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        EXPECT_EQ(edit->Caret(), c.caret) << c.start << ".." << c.end;
    }
}

// The form gives the box its colours as Windows paints it (WM_CTLCOLOREDIT).
TEST_F(EntryInForm, IsPaintedInItsColours) {
    edit->SetColor(clMenu);
    TFont font;
    font.Color = clRed;
    edit->SetFont(font);
    const HDC dc = GetDC(Entry());
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        WindowOf(*form), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Entry())));
    EXPECT_EQ(GetBkColor(dc), RGB(212, 208, 200));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
    LOGBRUSH ground{};
    ASSERT_TRUE(GetObjectW(brush, sizeof ground, &ground));
    EXPECT_EQ(ground.lbColor, RGB(212, 208, 200));
    ReleaseDC(Entry(), dc);
}

}  // namespace

// The running program under a Russian keyboard layout beside a Latin one, as its users type: keys
// are sent by their key codes (XTest), as a keyboard sends them, and what they type is the active
// layout's. The editing shortcuts act on the key, whichever layout is on; a Cyrillic letter types
// as such; the menu bar's and the context menu's keys work as under a Latin layout. What the entry
// holds is read back with keys that no layout changes (End, Shift+Home, Ctrl+Insert) and xclip.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "KeyCodes.h"
#include "ProgramEntryMenu.h"

namespace {

using namespace running_program;

// How the user has the layouts: Russian first, or Latin first with the Russian one switched on.
struct Layouts {
    const char* name;
    const char* layouts;  // as setxkbmap -layout takes them
    unsigned russianGroup;
};
const Layouts kLayouts[] = {{"RussianFirst", "ru,us", 0}, {"LatinFirstRussianOn", "us,ru", 1}};

void PrintTo(const Layouts& layouts, std::ostream* out) { *out << layouts.layouts; }

// The program started under those layouts, the Russian one on, its window given the keyboard.
class UnderRussianLayout : public ProgramEntryMenu {
protected:
    virtual const Layouts& InUse() const = 0;

    void SetUp() override {
        child_process::Child setxkbmap({"setxkbmap", "-layout", InUse().layouts}, child_process::Environment());
        setxkbmap.WaitForExit(std::chrono::milliseconds(10000));
        ASSERT_TRUE(setxkbmap.Succeeded()) << "setxkbmap -layout " << InUse().layouts << " failed";
        ASSERT_NO_FATAL_FAILURE(ProgramEntryMenu::SetUp());
        ASSERT_TRUE(key_codes::LockGroup(screen_.X(), InUse().russianGroup));
        XSetInputFocus(screen_.X(), window_, RevertToParent, CurrentTime);
    }

    void Press(const std::vector<std::string>& chords) {
        ASSERT_TRUE(key_codes::Press(screen_.X(), chords)) << "a key has no code on this keyboard";
    }

    // The entry's text as the keyboard copies it with Ctrl+Insert, which no layout changes; an
    // empty entry copies nothing and leaves the clipboard as it was.
    std::string Entry() {
        Press({"End", "shift+Home", "ctrl+Insert"});
        return xclip::Pasted();
    }

    // Whether the entry comes to hold `expected`, asked again until then: the program takes keys
    // and a paste in its own time.
    testing::AssertionResult EntryHolds(const std::string& expected) {
        std::string seen;
        if (WaitUntil([&] { return (seen = Entry()) == expected; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the entry holds «" << seen << "», not «" << expected << "»";
    }
};

// ---- The entry's shortcuts ----

// What a shortcut is tried on: the opening "0", selected, replaced by 47; then the keys, and what
// the entry and the clipboard hold after them.
struct Shortcut {
    const char* name;
    std::optional<std::string> offered;  // what another program holds on the clipboard
    std::vector<std::string> keys;
    std::string entry;
    std::optional<std::string> copied;
};

void PrintTo(const Shortcut& shortcut, std::ostream* out) { *out << shortcut.name; }

const Shortcut kShortcuts[] = {
    {"CtrlASelectsAll", {}, {"ctrl+a", "1"}, "1", {}},
    {"CtrlCCopies", {}, {"shift+Home", "ctrl+c"}, "47", "47"},
    // After a cut the entry is empty: a 9 typed at its end is then all it holds.
    {"CtrlXCuts", {}, {"shift+Home", "ctrl+x", "End", "9"}, "9", "47"},
    {"CtrlVPastes", "12", {"shift+Home", "ctrl+v"}, "12", {}},
    {"CtrlZUndoes", {}, {"ctrl+z"}, "0", {}},
    {"AltBackspaceUndoes", {}, {"alt+BackSpace"}, "0", {}},
    {"CtrlInsertCopies", {}, {"shift+Home", "ctrl+Insert"}, "47", "47"},
    {"ShiftDeleteCuts", {}, {"shift+Home", "shift+Delete", "End", "9"}, "9", "47"},
    {"ShiftInsertPastes", "12", {"shift+Home", "shift+Insert"}, "12", {}},
    // The keys marked F, comma and D: Cyrillic а, б and в under the Russian layout.
    {"LettersTypeCyrillic", {}, {"BackSpace", "BackSpace", "f", "comma", "d"}, "абв", {}},
};

class ShortcutTest : public UnderRussianLayout, public testing::WithParamInterface<std::tuple<Layouts, Shortcut>> {
protected:
    const Layouts& InUse() const override { return std::get<0>(GetParam()); }
};

TEST_P(ShortcutTest, ActsOnTheKey) {
    const Shortcut& shortcut = std::get<1>(GetParam());
    if (shortcut.offered) {
        ASSERT_NO_FATAL_FAILURE(Offer(*shortcut.offered));
    }
    Press({"4", "7"});
    Press(shortcut.keys);
    if (shortcut.copied) {
        // xclip leaves once the program has taken the clipboard from it.
        std::string copied;
        EXPECT_TRUE(WaitUntil([&] { return (copied = xclip::Pasted()) == *shortcut.copied; }))
            << "the clipboard holds «" << copied << "»";
    }
    EXPECT_TRUE(EntryHolds(shortcut.entry));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest, testing::Combine(testing::ValuesIn(kLayouts), testing::ValuesIn(kShortcuts)),
    [](const auto& test) { return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name; });

// ---- The window's other keys ----

class LayoutKeysTest : public UnderRussianLayout, public testing::WithParamInterface<Layouts> {
protected:
    const Layouts& InUse() const override { return GetParam(); }
};

// F10 and Enter calculate what was typed; Alt alone enters the bar too, where the arrows move and
// Down drops the About list, which Escape closes and a second Escape leaves.
TEST_P(LayoutKeysTest, MenuBarKeysCalculateAndOpenTheList) {
    Press({"4", "7", "F10", "Return"});
    EXPECT_TRUE(WaitUntil([this] { return AllResultsWiderThan(EmptyResultWidth()) && WarningHidden(); }))
        << "F10 and Enter should calculate 47";
    Press({"Alt_L", "Right", "Right", "Down"});
    EXPECT_TRUE(WaitUntil([this] { return !screen_.UnmanagedWindowsOfType("_NET_WM_WINDOW_TYPE_MENU").empty(); }))
        << "Down on О программе should drop its list";
    Press({"Escape", "Escape"});
    EXPECT_TRUE(MenuGone()) << "Escape should close the list";
    Press({"1"});
    EXPECT_TRUE(EntryHolds("471")) << "after the bar the keys should type into the entry again";
}

// Shift+F10 and the Menu key open the entry's context menu, where Up comes round to "Выделить все"
// and Enter chooses it: what is typed next replaces the whole text.
TEST_P(LayoutKeysTest, ContextMenuKeysChooseInTheMenu) {
    Press({"4", "7"});
    for (const char* opening : {"shift+F10", "Menu"}) {
        Press({"End", opening});
        ASSERT_TRUE(OpenMenu().has_value()) << opening << " should open the context menu";
        Press({"Up", "Return"});
        ASSERT_TRUE(MenuGone()) << "Enter should close the context menu";
        Press({"1", "5"});
        EXPECT_TRUE(EntryHolds("15")) << "after " << opening;
    }
}

// Cyrillic letters are no number: Calculate from the keyboard opens the error box, and after OK
// the entry holds them as typed.
TEST_P(LayoutKeysTest, CyrillicLettersGetTheErrorBox) {
    Press({"f", "comma", "d", "F10", "Return"});
    std::optional<Window> box;
    ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()).has_value(); })) << "«абв» should open the error box";
    ClickOk(*box);
    ASSERT_TRUE(WaitUntil([this] { return !ErrorBox(); })) << "OK should close the error box";
    EXPECT_TRUE(EntryHolds("абв"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutKeysTest, testing::ValuesIn(kLayouts), [](const auto& test) {
    return std::string(test.param.name);
});

}  // namespace

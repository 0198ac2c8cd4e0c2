#pragma once

// The running program's entry box as a person reaches it: with the mouse, its context menu, the
// keys, and the desktop's clipboard with xclip as the other program on it. Include it after gtest.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MenuRows.h"
#include "RunningProgram.h"
#include "Xclip.h"

namespace running_program {

// The entry box, in client coordinates.
inline designed_layout::Bounds EntryPlace() { return BoundsOf("Edit1"); }
enum Row : std::size_t { UndoRow, CutRow, CopyRow, PasteRow, DeleteRow, SelectAllRow };

class ProgramEntryMenu : public RunningProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunningProgram::SetUp());
        XSetSelectionOwner(screen_.X(), Clipboard(), 0, CurrentTime);
        XSync(screen_.X(), False);
    }
    void TearDown() override {
        clipboardOwner_.reset();
        RunningProgram::TearDown();
    }

    // A point of the entry box on the screen, `dx` from its left edge, on its middle line.
    std::pair<int, int> InEntry(int dx) {
        const x_screen::Rect w = screen_.Bounds(window_);
        const designed_layout::Bounds entry = EntryPlace();
        return {w.x + entry.left + dx, w.y + kMenuBarHeight + entry.top + entry.height / 2};
    }

    bool Keys(const std::vector<std::string>& keys) {
        std::vector<std::string> args = {"windowfocus", "--sync", std::to_string(window_), "key", "--clearmodifiers"};
        args.insert(args.end(), keys.begin(), keys.end());
        return Xdotool(args);
    }

    // The open menu, once it has drawn its six rows; none if it did not open.
    std::optional<std::pair<Window, menu_rows::Menu>> OpenMenu() {
        std::optional<std::pair<Window, menu_rows::Menu>> found;
        WaitUntil([&] {
            const std::vector<Window> menus = screen_.UnmanagedWindowsOfType("_NET_WM_WINDOW_TYPE_MENU");
            if (menus.size() != 1) return false;
            const auto [width, height] = screen_.Size(menus.front());
            const menu_rows::Menu seen = menu_rows::Read(screen_.Read(menus.front(), 0, 0, width, height));
            if (seen.rows.size() != 6) return false;
            found.emplace(menus.front(), seen);
            return true;
        });
        return found;
    }
    bool MenuGone() {
        return WaitUntil([this] { return screen_.UnmanagedWindowsOfType("_NET_WM_WINDOW_TYPE_MENU").empty(); });
    }

    // Right-clicks the entry box and chooses a row of its menu with the left button.
    void Choose(Row row) {
        const auto [x, y] = InEntry(EntryPlace().width - 4);
        ASSERT_TRUE(Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "3"}));
        const auto menu = OpenMenu();
        ASSERT_TRUE(menu.has_value()) << "no menu opened";
        const x_screen::Rect at = screen_.Bounds(menu->first);
        ASSERT_TRUE(Xdotool({"mousemove", std::to_string(at.x + at.w / 2),
                             std::to_string(at.y + menu->second.rows.at(row).CentreY()), "click", "1"}));
        ASSERT_TRUE(MenuGone()) << "the menu stayed open";
    }

    // The entry box as drawn: a paste shows there once the clipboard's owner has sent the text.
    Pixels EntryPixels() {
        const designed_layout::Bounds entry = EntryPlace();
        return screen_.Read(window_, entry.left, kMenuBarHeight + entry.top, entry.width, entry.height);
    }
    bool EntryRedrawn(const Pixels& before) {
        return WaitUntil([&] { return EntryPixels() != before; });
    }

    // ---- The desktop's clipboard, through xclip ----
    Atom Clipboard() { return XInternAtom(screen_.X(), "CLIPBOARD", False); }
    void Offer(const std::string& text) {
        clipboardOwner_.emplace(text);
        ASSERT_TRUE(WaitUntil([this] { return XGetSelectionOwner(screen_.X(), Clipboard()) != 0; }))
            << "xclip did not take the clipboard";
    }
    // What the entry box holds: selected whole and copied with the keys, then pasted by xclip.
    std::string EntryText() {
        EXPECT_TRUE(Keys({"ctrl+a", "ctrl+c"}));
        std::string text;
        WaitUntil([&] { return !(text = xclip::Pasted()).empty(); });
        return text;
    }

    std::optional<xclip::Holder> clipboardOwner_;
};

}  // namespace running_program

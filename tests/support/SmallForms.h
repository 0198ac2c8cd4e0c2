#pragma once

// Small forms of the toolkit's classes, made without a display, for the tests of the classes and of
// what a widget set makes of them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TBevel.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

// A control of the kind `Kind` on `form`, which owns it, at those bounds.
template <class Kind>
Kind* NewControl(TForm& form, int left, int top, int width, int height) {
    auto* control = form.InsertComponent(std::make_unique<Kind>(&form));
    control->SetParent(&form);
    control->SetBounds(left, top, width, height);
    return control;
}

// A form driven without a display: everything here works before the window is ever shown.
class FormWithoutDisplay : public testing::Test {
protected:
    FormWithoutDisplay() {
        form.SetWidth(676);
        form.SetHeight(375);
        label = form.InsertComponent(std::make_unique<TLabel>(&form));
        edit = form.InsertComponent(std::make_unique<TEdit>(&form));
        bevel = form.InsertComponent(std::make_unique<TBevel>(&form));
        for (TControl* c : {static_cast<TControl*>(label), static_cast<TControl*>(edit), static_cast<TControl*>(bevel)})
            c->SetParent(&form);
        label->SetBounds(16, 80, 179, 13);
        bevel->SetBounds(15, 78, 182, 17);
        edit->SetBounds(359, 10, 113, 21);
    }

    void AddMenu() {
        menu = form.InsertComponent(std::make_unique<TMainMenu>(&form));
        form.SetMenu(menu);
    }

    TForm form{nullptr};
    TLabel* label = nullptr;
    TEdit* edit = nullptr;
    TBevel* bevel = nullptr;
    TMainMenu* menu = nullptr;
};

// A menu like the main window's: two commands on the bar and a submenu of notes.
class MenuOnForm : public testing::Test {
protected:
    MenuOnForm() {
        menu = form.InsertComponent(std::make_unique<TMainMenu>(&form));
        calc = Item("N1", "Рассчитать!", nullptr);
        exit = Item("N2", "Выход из программы", nullptr);
        about = Item("N3", "О программе", nullptr);
        note1 = Item("N4", "Первая заметка", about);
        note2 = Item("N5", "Вторая заметка", about);
        calc->SetOnClick([this](TObject* sender) { clicks.push_back(static_cast<TMenuItem*>(sender)->Name()); });
        exit->SetOnClick([this](TObject* sender) { clicks.push_back(static_cast<TMenuItem*>(sender)->Name()); });
        form.SetMenu(menu);
    }

    TMenuItem* Item(const char* name, const char* caption, TMenuItem* parent) {
        auto* item = form.InsertComponent(std::make_unique<TMenuItem>(&form));
        item->SetName(name);
        item->SetCaption(caption);
        if (parent)
            parent->Add(*item);
        else
            menu->Add(*item);
        return item;
    }

    TForm form{nullptr};
    TMainMenu* menu = nullptr;
    TMenuItem *calc = nullptr, *exit = nullptr, *about = nullptr, *note1 = nullptr, *note2 = nullptr;
    std::vector<std::string> clicks;
};

// The controls as assistive technologies see them, read through the toolkit's own description of
// itself (no bus), on the widget set for tests: the tree of a form like the main window, the names,
// relations and states, the changes a listener hears of, and requests from outside, which act only
// once the loop runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Accessible.h"
#include "HeardSink.h"
#include "OnTestDisplay.h"
#include "TBevel.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

namespace {

using test_widget_set::RunPosted;

// A form like the main window: an entry named by its caption, a result labelled by its own, a
// hidden warning, a picture, a frame that is mere decoration, and a menu bar with a submenu.
class AccessibleForm : public OnTestDisplay {
protected:
    AccessibleForm() {
        image = Control<TImage>(10, 40);
        image->SetHint("Схема");
        caption = Control<TLabel>(10, 10);
        caption->SetCaption("Сопротивление, кОм");
        resultCaption = Control<TLabel>(10, 80);
        resultCaption->SetCaption("R2, кОм");
        result = Control<TLabel>(100, 80);
        result->SetHint("Результат расчёта");
        result->SetLabelledBy(resultCaption);
        result->SetLive(true);
        warning = Control<TLabel>(10, 60);
        warning->SetCaption("Проверьте сопротивление!");
        warning->SetRole(AccessibleRole::Notification);
        warning->SetVisible(false);
        frame = Control<TBevel>(5, 5);
        edit = Control<TEdit>(150, 10);
        edit->SetHint("Входное данное");
        edit->SetText("0");
        edit->SetLabelledBy(caption);

        menu = form.InsertComponent(std::make_unique<TMainMenu>(&form));
        calc = Item("Рассчитать!", nullptr);
        about = Item("О программе", nullptr);
        note = Item("Заметка", about);
        calc->SetOnClick([this](TObject*) { ++clicks; });
        form.SetMenu(menu);
        form.SetCaption("Quarvel");
        SetAccessibilitySink(&recorder);
    }
    ~AccessibleForm() override { SetAccessibilitySink(nullptr); }

    template <class Kind>
    Kind* Control(int left, int top) {
        auto* c = form.InsertComponent(std::make_unique<Kind>(&form));
        c->SetParent(&form);
        c->SetBounds(left, top, c->Width(), c->Height());
        return c;
    }

    TMenuItem* Item(const char* text, TMenuItem* parent) {
        auto* item = form.InsertComponent(std::make_unique<TMenuItem>(&form));
        item->SetCaption(text);
        if (parent)
            parent->Add(*item);
        else
            menu->Add(*item);
        return item;
    }

    void ShowForm() {
        form.Show();
        RunPosted();
        recorder.heard.clear();
    }

    HeardSink recorder;
    TForm form{nullptr};
    TImage* image;
    TLabel *caption, *resultCaption, *result, *warning;
    TBevel* frame;
    TEdit* edit;
    TMainMenu* menu;
    TMenuItem *calc, *about, *note;
    int clicks = 0;
};

TEST_F(AccessibleForm, TheTreeIsTheFormsMenuAndControlsWithoutDecoration) {
    const std::vector<Accessible*> expected = {menu, image, caption, resultCaption, result, warning, edit};
    EXPECT_EQ(form.AccessibleChildren(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i]->AccessibleParent(), &form);
        EXPECT_EQ(expected[i]->IndexInParent(), static_cast<int>(i));
    }
    EXPECT_EQ(menu->AccessibleChildren(), (std::vector<Accessible*>{calc, about}));
    EXPECT_EQ(about->AccessibleChildren(), std::vector<Accessible*>{note});
    EXPECT_EQ(note->AccessibleParent(), about);
    EXPECT_EQ(calc->AccessibleParent(), menu);
    EXPECT_EQ(note->IndexInParent(), 0);
    EXPECT_FALSE(frame->IsAccessible());
}

TEST_F(AccessibleForm, EachObjectSaysWhatItIsAndWhatNamesIt) {
    struct Expected {
        Accessible* object;
        AccessibleRole role;
        std::string name, description;
        Accessible* labelledBy;
    };
    const Expected objects[] = {
        {&form, AccessibleRole::Frame, "Quarvel", "", nullptr},
        {menu, AccessibleRole::MenuBar, "", "", nullptr},
        {calc, AccessibleRole::MenuItem, "Рассчитать!", "", nullptr},
        {about, AccessibleRole::Menu, "О программе", "", nullptr},
        {note, AccessibleRole::MenuItem, "Заметка", "", nullptr},
        {image, AccessibleRole::Image, "Схема", "Схема", nullptr},
        {caption, AccessibleRole::Label, "Сопротивление, кОм", "", nullptr},
        {result, AccessibleRole::Label, "", "Результат расчёта", resultCaption},
        {warning, AccessibleRole::Notification, "Проверьте сопротивление!", "", nullptr},
        {edit, AccessibleRole::Entry, "Сопротивление, кОм", "Входное данное", caption},
    };
    for (const Expected& e : objects) {
        EXPECT_EQ(e.object->Role(), e.role) << e.name;
        EXPECT_EQ(e.object->AccessibleName(), e.name);
        EXPECT_EQ(e.object->AccessibleDescription(), e.description) << e.name;
        EXPECT_EQ(e.object->LabelledBy(), e.labelledBy) << e.name;
    }
    EXPECT_EQ(edit->AccessibleText(), "0");
    EXPECT_TRUE(result->Live());
    EXPECT_FALSE(caption->Live());
    EXPECT_EQ(calc->ActionNames(), std::vector<std::string>{"click"});
    EXPECT_TRUE(about->ActionNames().empty());  // it opens its list; it does nothing itself
}

TEST_F(AccessibleForm, StatesFollowTheWindowTheFocusAndVisibility) {
    using namespace AccessibleState;
    EXPECT_FALSE(edit->States() & Showing);  // not yet on the screen
    ShowForm();
    EXPECT_EQ(edit->States(), Enabled | Visible | Showing | Focusable | Focused | Editable | SingleLine);
    EXPECT_EQ(caption->States(), Enabled | Visible | Showing);
    EXPECT_EQ(warning->States(), unsigned{Enabled});
    EXPECT_TRUE(form.States() & Showing);
    EXPECT_TRUE(calc->States() & Showing);
    EXPECT_TRUE(about->States() & Expandable);
    EXPECT_FALSE(about->States() & Expanded);
    EXPECT_FALSE(note->States() & Showing);  // its list is not dropped
    warning->SetVisible(true);
    EXPECT_EQ(warning->States(), Enabled | Visible | Showing);
}

TEST_F(AccessibleForm, TheListenerHearsWhatChanges) {
    ShowForm();
    result->SetCaption("4,70");
    result->SetCaption("4,70");  // no change, nothing to tell
    result->SetCaption("");
    warning->SetVisible(true);
    warning->SetVisible(false);
    edit->SetText("47");
    edit->SetText("47");
    const std::vector<std::string> expected = {
        "text '' -> '4,70'", "text '4,70' -> ''", "shown Проверьте сопротивление!", "hidden Проверьте сопротивление!",
        "text '0' -> '47'",
    };
    EXPECT_EQ(recorder.heard, expected);
    SetAccessibilitySink(nullptr);
    result->SetCaption("2,82");  // with no one listening nothing is told, and nothing fails
    EXPECT_EQ(recorder.heard, expected);
}

TEST_F(AccessibleForm, TheEntryTakesTextFromOutsideOnceTheCallHasReturned) {
    ShowForm();
    struct Case {
        std::string given, kept;
    };
    const Case cases[] = {
        {"47\nвторая строка", "47"},
        {"\x01"
         "4\x7f"
         "7\t",
         "47"},
        {std::string(100000, '9'), std::string(TEdit::MaxRequestedLength, '9')},
    };
    for (const Case& c : cases) {
        edit->SetText("0");
        ASSERT_TRUE(edit->RequestText(c.given));
        EXPECT_EQ(edit->Text(), "0");  // not while the caller waits
        RunPosted();
        EXPECT_EQ(edit->Text(), c.kept);
    }
}

TEST_F(AccessibleForm, MenuItemsActAsAClickOnceTheCallHasReturned) {
    ShowForm();
    EXPECT_TRUE(calc->RequestAction(0));
    EXPECT_EQ(clicks, 0);
    RunPosted();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(calc->RequestAction(1));  // it has one action
    EXPECT_FALSE(calc->RequestAction(-1));
    EXPECT_FALSE(about->RequestAction(0));  // a submenu is opened, not chosen
    EXPECT_FALSE(note->RequestAction(0));   // out of sight while its list is closed
    RunPosted();
    EXPECT_EQ(clicks, 1);
}

// What the form cannot take from the user it does not take from outside either.
TEST_F(AccessibleForm, RequestsAreRefusedBehindTheErrorBoxAndOnHiddenControls) {
    ShowForm();
    Application->ShowException(Exception("Ошибка"));
    EXPECT_FALSE(edit->RequestText("47"));
    EXPECT_FALSE(calc->RequestAction(0));
    test_widget_set::OpenErrorBox()->PressOk();
    RunPosted();

    // A request accepted, then a box opened before it ran: it does nothing.
    ASSERT_TRUE(calc->RequestAction(0));
    Application->ShowException(Exception("Ошибка"));
    RunPosted();
    EXPECT_EQ(clicks, 0);
    test_widget_set::OpenErrorBox()->PressOk();
    RunPosted();

    edit->SetVisible(false);
    EXPECT_FALSE(edit->RequestText("47"));
    RunPosted();
    EXPECT_EQ(edit->Text(), "0");
}

// A request accepted for a form that is gone before the loop runs it does nothing.
using AccessibleRequests = OnTestDisplay;

TEST_F(AccessibleRequests, OutliveTheirControlHarmlessly) {
    auto form = std::make_unique<TForm>(nullptr);
    auto* edit = form->InsertComponent(std::make_unique<TEdit>(form.get()));
    edit->SetParent(form.get());
    form->Show();
    ASSERT_TRUE(edit->RequestText("47"));
    form.reset();
    RunPosted();  // under the sanitizers a use of the gone control would fail here
}

}  // namespace

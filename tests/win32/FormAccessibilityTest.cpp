// The form's accessibility tree as a screen reader in the program's own process gets it (MSAA):
// the tree from the form's window, each child's role, name, value, description, states and place,
// hit tests, navigation, the entry's own object, and the events that tell of changes.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

#include "ChildId.h"
#include "PeerRecorders.h"
#include "SmallForms.h"
#include "TBevel.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "Win32Text.h"

namespace {

using namespace win32_test;

std::string Taken(BSTR text) {
    std::string utf8 = text ? Narrow(text) : "";
    SysFreeString(text);
    return utf8;
}

// One child as a reader reads it.
struct Read {
    LONG role = 0, state = 0;
    std::string name, value, description;
    RECT place{};
};

Read ReadOf(IAccessible* object, LONG id) {
    Read read;
    const VARIANT child = ChildId(id);
    VARIANT got;
    VariantInit(&got);
    if (SUCCEEDED(object->get_accRole(child, &got)) && got.vt == VT_I4) read.role = got.lVal;
    VariantInit(&got);
    if (SUCCEEDED(object->get_accState(child, &got)) && got.vt == VT_I4) read.state = got.lVal;
    BSTR text = nullptr;
    object->get_accName(child, &text);
    read.name = Taken(text);
    text = nullptr;
    object->get_accValue(child, &text);
    read.value = Taken(text);
    text = nullptr;
    object->get_accDescription(child, &text);
    read.description = Taken(text);
    LONG left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, child);
    read.place = {left, top, left + width, top + height};
    return read;
}

// A form as the main window is to a reader: the schematic, the entry's caption with a frame on it,
// the entry named by it, the warning, hidden, and a row's caption with its result.
class FormForReaders : public testing::Test {
protected:
    FormForReaders() {
        DisplayObserver();
        form.SetColor(clNavy);
        form.SetClientWidth(500);
        form.SetClientHeight(200);
        picture = Control<TImage>(300, 40, 150, 150);
        picture->SetPicture(TPicture::FromResource("pixels.png"));
        picture->SetHint("Электрическая схема темброблока");
        entryCaption = Control<TLabel>(16, 16, 200, 13);
        entryCaption->SetCaption("Сопротивление резисторов R1 и R3, кОм");
        Control<TBevel>(14, 14, 210, 17);
        rowCaption = Control<TLabel>(16, 80, 179, 13);
        rowCaption->SetCaption("Сопротивление резистора R2, кОм");
        result = Control<TLabel>(208, 80, 5, 13);
        result->SetHint("Результат расчёта");
        result->SetLabelledBy(rowCaption);
        result->SetLive(true);
        warning = Control<TLabel>(14, 34, 300, 24);
        warning->SetCaption("Пожалуйста, проверьте вводимое сопротивление!");
        warning->SetRole(AccessibleRole::Notification);
        warning->SetVisible(false);
        edit = Control<TEdit>(250, 10, 113, 21);
        edit->SetHint("Входное данное");
        edit->SetLabelledBy(entryCaption);
        form.Show();
        RunUntil([this] { return IsWindowVisible(Window()) != FALSE; });
        Settle(std::chrono::milliseconds(50));
    }
    ~FormForReaders() override {
        if (client) client->Release();
        form.Close();
    }

    template <class Kind>
    Kind* Control(int left, int top, int width, int height) {
        return NewControl<Kind>(form, left, top, width, height);
    }

    HWND Window() { return WindowOf(form.Peer()); }

    // The client area's object, as a reader asks the window for it.
    IAccessible* Client() {
        if (!client)
            AccessibleObjectFromWindow(
                Window(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&client));
        return client;
    }

    RECT OnScreen(const TControl& control) {
        RECT r{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
        MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    TForm form{nullptr};
    TImage* picture;
    TLabel *entryCaption, *rowCaption, *result, *warning;
    TEdit* edit;
    IAccessible* client = nullptr;
};

TEST_F(FormForReaders, TheChildrenInReadingOrderAsAReaderReadsThem) {
    ASSERT_NE(Client(), nullptr);
    const Read self = ReadOf(Client(), CHILDID_SELF);
    EXPECT_EQ(self.role, ROLE_SYSTEM_CLIENT);
    LONG count = 0;
    ASSERT_EQ(Client()->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 6) << "the frame is no child";

    struct Expected {
        TControl* control;
        LONG role, state;
        std::string name, value, description;
    };
    const std::string entryName = entryCaption->Caption(), rowName = rowCaption->Caption();
    const Expected expected[] = {
        {entryCaption, ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, entryName, "", ""},
        {edit, 0, 0, "", "", ""},  // its own object, read below
        {warning, ROLE_SYSTEM_ALERT, STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE, warning->Caption(), "", ""},
        {rowCaption, ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, rowName, "", ""},
        {result, ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, rowName, "", "Результат расчёта"},
        {picture, ROLE_SYSTEM_GRAPHIC, STATE_SYSTEM_READONLY, "Электрическая схема темброблока", "",
         "Электрическая схема темброблока"},
    };
    for (LONG id = 1; id <= count; ++id) {
        const Expected& e = expected[id - 1];
        SCOPED_TRACE("child " + std::to_string(id));
        IDispatch* own = nullptr;
        const HRESULT isObject = Client()->get_accChild(ChildId(id), &own);
        EXPECT_EQ(isObject == S_OK, e.control == edit);
        if (own) {
            own->Release();
            continue;
        }
        const Read read = ReadOf(Client(), id);
        EXPECT_EQ(read.role, e.role);
        EXPECT_EQ(read.state, e.state);
        EXPECT_EQ(read.name, e.name);
        EXPECT_EQ(read.value, e.value);
        EXPECT_EQ(read.description, e.description);
        const RECT place = OnScreen(*e.control);
        EXPECT_TRUE(EqualRect(&read.place, &place));
    }

    // A result's text is its value, as the program writes it.
    result->SetCaption("4,70");
    EXPECT_EQ(ReadOf(Client(), 5).value, "4,70");
    warning->SetVisible(true);
    EXPECT_EQ(ReadOf(Client(), 3).state, STATE_SYSTEM_READONLY);
}

// The entry is Windows' own proxy of its EDIT, named by its caption, its text its value, its
// form's client area its parent; a reader coming to it from the focus finds the same.
TEST_F(FormForReaders, TheEntryIsItsOwnObjectNamedByItsCaption) {
    edit->SetText("47");
    edit->SetFocus();
    ASSERT_NE(Client(), nullptr);
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(Client()->get_accChild(ChildId(2), &dispatch), S_OK);
    IAccessible* entry = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&entry)), S_OK);
    dispatch->Release();
    const Read read = ReadOf(entry, CHILDID_SELF);
    EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(read.name, entryCaption->Caption());
    EXPECT_EQ(read.value, "47");
    EXPECT_EQ(read.description, "Входное данное");
    EXPECT_TRUE(read.state & STATE_SYSTEM_FOCUSED);
    // Inside its sunken border, as the proxy places an edit box.
    RECT inside{};
    GetClientRect(WindowOf(edit->Peer()), &inside);
    MapWindowPoints(WindowOf(edit->Peer()), nullptr, reinterpret_cast<POINT*>(&inside), 2);
    EXPECT_TRUE(EqualRect(&read.place, &inside));
    IDispatch* parent = nullptr;
    ASSERT_EQ(entry->get_accParent(&parent), S_OK);
    EXPECT_EQ(ReadOf(static_cast<IAccessible*>(parent), CHILDID_SELF).role, ROLE_SYSTEM_CLIENT);
    parent->Release();
    VARIANT next;
    ASSERT_EQ(entry->accNavigate(NAVDIR_NEXT, ChildId(CHILDID_SELF), &next), S_OK);
    EXPECT_EQ(next.vt, VT_I4);
    EXPECT_EQ(next.lVal, 3) << "the warning, next in reading order";
    entry->Release();

    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(Client()->get_accFocus(&focus), S_OK);
    ASSERT_EQ(focus.vt, VT_DISPATCH);
    VariantClear(&focus);

    IAccessible* fromFocus = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(WindowOf(edit->Peer()), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&fromFocus)),
              S_OK);
    EXPECT_EQ(ReadOf(fromFocus, CHILDID_SELF).name, entryCaption->Caption());
    fromFocus->Release();
}

// Where the pointer is, the control on top that a reader sees there: the caption beneath its
// frame, the entry's own object, the client area between controls, nothing outside; a hidden
// warning is not there.
TEST_F(FormForReaders, AHitTestFindsTheControlOnTop) {
    ASSERT_NE(Client(), nullptr);
    struct Case {
        int x, y;  // in the client area
        VARTYPE kind;
        LONG id;
    };
    for (const Case& c : {Case{20, 16, VT_I4, 1}, Case{14, 14, VT_I4, CHILDID_SELF}, Case{260, 20, VT_DISPATCH, 0},
                          Case{50, 40, VT_I4, CHILDID_SELF}, Case{210, 85, VT_I4, 5}, Case{301, 41, VT_I4, 6},
                          Case{-5, 5, VT_EMPTY, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        POINT at{c.x, c.y};
        ClientToScreen(Window(), &at);
        VARIANT found;
        VariantInit(&found);
        Client()->accHitTest(at.x, at.y, &found);
        EXPECT_EQ(found.vt, c.kind);
        if (c.kind == VT_I4) {
            EXPECT_EQ(found.lVal, c.id);
        }
        VariantClear(&found);
    }
}

TEST_F(FormForReaders, NavigationGoesThroughTheChildrenInReadingOrder) {
    ASSERT_NE(Client(), nullptr);
    VARIANT at;
    VariantInit(&at);
    ASSERT_EQ(Client()->accNavigate(NAVDIR_FIRSTCHILD, ChildId(CHILDID_SELF), &at), S_OK);
    EXPECT_EQ(at.lVal, 1);
    ASSERT_EQ(Client()->accNavigate(NAVDIR_NEXT, ChildId(1), &at), S_OK);
    EXPECT_EQ(at.vt, VT_DISPATCH) << "the entry";
    VariantClear(&at);
    ASSERT_EQ(Client()->accNavigate(NAVDIR_LASTCHILD, ChildId(CHILDID_SELF), &at), S_OK);
    EXPECT_EQ(at.lVal, 6);
    EXPECT_EQ(Client()->accNavigate(NAVDIR_NEXT, ChildId(6), &at), S_FALSE);
    EXPECT_EQ(Client()->accNavigate(NAVDIR_PREVIOUS, ChildId(4), &at), S_OK);
    EXPECT_EQ(at.lVal, 3);
}

// What a reader hears as the program changes the window (WinEvents, each with the child it is
// about): a result's new value, worth saying at once; a caption's new name; the warning shown, an
// alert, and hidden again.
std::vector<std::pair<DWORD, LONG>> heard;
void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && event != EVENT_OBJECT_LOCATIONCHANGE && event != EVENT_OBJECT_REORDER)
        heard.emplace_back(event, child);
}

TEST_F(FormForReaders, ChangesAreToldAsTheyHappen) {
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, Hear,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const auto hearing = [](DWORD event, LONG child) {
        heard.clear();
        const bool told =
            RunUntil([&] { return std::find(heard.begin(), heard.end(), std::pair(event, child)) != heard.end(); });
        return told;
    };
    result->SetCaption("4,70");
    EXPECT_TRUE(hearing(EVENT_OBJECT_VALUECHANGE, 5));
    result->SetCaption("0,470");
    EXPECT_TRUE(hearing(EVENT_OBJECT_LIVEREGIONCHANGED, 5));
    rowCaption->SetCaption("Сопротивление резистора R4, кОм");
    EXPECT_TRUE(hearing(EVENT_OBJECT_NAMECHANGE, 4));
    warning->SetVisible(true);
    EXPECT_TRUE(hearing(EVENT_SYSTEM_ALERT, 3));
    warning->SetVisible(false);
    EXPECT_TRUE(hearing(EVENT_OBJECT_HIDE, 3));
    UnhookWinEvent(hook);
}

// A reader may hold the tree after the form has gone: it is told so, and nothing breaks.
TEST_F(FormForReaders, ATreeHeldAfterItsFormHasGoneAnswersThatItHas) {
    IAccessible* held = Client();
    ASSERT_NE(held, nullptr);
    held->AddRef();
    {
        TForm gone(nullptr);
        gone.Show();
        IAccessible* other = nullptr;
        AccessibleObjectFromWindow(
            WindowOf(gone.Peer()), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&other));
        ASSERT_NE(other, nullptr);
        held->Release();
        held = other;
    }
    LONG count = 0;
    EXPECT_EQ(held->get_accChildCount(&count), E_FAIL);
    BSTR name = nullptr;
    EXPECT_EQ(held->get_accName(ChildId(CHILDID_SELF), &name), E_FAIL);
    held->Release();
}

}  // namespace

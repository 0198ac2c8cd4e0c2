/*
 * Answers MSAA's questions about a form's client area from the form's controls as they are at the
 * moment of asking. AccessibleChildren keeps the controls that have a description and orders them
 * with ReadingOrder by their bounds. Each method that takes a child id builds that list again and
 * looks the id up through Child, so an id is a place in the current reading order, not a lasting
 * handle. Put hands a reader a child's own IAccessible where it has one, else its id. After
 * Forget, form_ is null and the questions fail rather than touch a form.
 */
#include "Win32FormAccessible.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "ReadingOrder.h"
#include "Win32Control.h"
#include "Win32Form.h"
#include "Win32Oleacc.h"
#include "Win32Text.h"

namespace {
// The name a reader says: the control that labels it names it, else its own.
std::string NameOf(const Accessible& control) {
    // A labelled control is read by its label's name, not its own: a result labelled by a caption
    // "Total" is read as "Total".
    return control.LabelledBy() ? control.LabelledBy()->AccessibleName() : control.AccessibleName();
}

// A result (a text named by another control) has its text as its value.
bool HasValue(const Accessible& control) {
    // An entry never has a value here, even when labelled; a labelled control with text that is
    // not an entry does.
    return control.LabelledBy() && control.HasText() && control.Role() != AccessibleRole::Entry;
}

// Roles not listed fall back to the client role; notifications and alerts both read as alerts.
LONG RoleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Label: return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::Notification:
    case AccessibleRole::Alert: return ROLE_SYSTEM_ALERT;
    case AccessibleRole::Image: return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::Entry: return ROLE_SYSTEM_TEXT;
    case AccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    default: return ROLE_SYSTEM_CLIENT;
    }
}

// S_FALSE, with *out null, where ReaderString gave no string.
HRESULT Text(const std::string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = ReaderString(text);
    return *out ? S_OK : S_FALSE;
}

HRESULT Integer(LONG value, VARIANT* out) {
    if (!out) return E_POINTER;
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

// S_FALSE with VT_EMPTY: nothing there to name.
HRESULT Empty(VARIANT* out) {
    if (!out) return E_POINTER;
    out->vt = VT_EMPTY;
    return S_FALSE;
}

// The RECT is mapped as its two corner points, from the form's client coordinates to the screen: a
// client rectangle (10,20,110,40) with the client origin at screen (300,200) becomes
// (310,220,410,240).
RECT OnScreen(const Win32Form& form, RECT r) {
    MapWindowPoints(form.Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}
}  // namespace

// Controls without a description are dropped first, and placed is built in the same order, so the
// indices ReadingOrder returns index described directly.
std::vector<const Win32Control*> AccessibleChildren(const std::vector<Win32Control*>& controls) {
    std::vector<const Win32Control*> described;
    for (const Win32Control* control : controls)
        if (control->Description()) described.push_back(control);
    std::vector<PlacedControl> placed;
    for (const Win32Control* control : described) {
        const RECT& r = control->Bounds();
        // Each RECT is turned from edges into left, top, width and height.
        placed.push_back({control->Description(), {r.left, r.top, r.right - r.left, r.bottom - r.top}});
    }
    std::vector<const Win32Control*> children;
    for (const int index : ReadingOrder(placed)) children.push_back(described[static_cast<std::size_t>(index)]);
    return children;
}

// The whole list is built again on each call: the third control in reading order gets 3.
LONG AccessibleChildId(const std::vector<Win32Control*>& controls, const Win32Control& control) {
    const auto children = AccessibleChildren(controls);
    const auto found = std::find(children.begin(), children.end(), &control);
    return found == children.end() ? 0 : static_cast<LONG>(found - children.begin()) + 1;
}

LRESULT Win32FormAccessible::Answer(WPARAM wParam) { return AnswerWithObject(this, wParam); }

// With four children, id 4 gives children[3]; ids 0 and 5 give null.
const Win32Control* Win32FormAccessible::Child(const VARIANT& id) const {
    if (!form_) return nullptr;
    const auto children = AccessibleChildren(form_->Controls());
    const LONG child = ChildId(id);
    return child >= 1 && static_cast<std::size_t>(child) <= children.size()
               ? children[static_cast<std::size_t>(child) - 1]
               : nullptr;
}

// The object is AddRef'd because the VARIANT hands the reader a reference of its own to release;
// the id branch relies on callers having checked form_.
void Win32FormAccessible::Put(const Win32Control& child, VARIANT* out) const {
    if (IAccessible* object = child.AccessibleObject()) {
        object->AddRef();
        out->vt = VT_DISPATCH;
        out->pdispVal = object;
        return;
    }
    out->vt = VT_I4;
    out->lVal = AccessibleChildId(form_->Controls(), child);
}

// The window the client area is in, as Windows' own proxy has it.
HRESULT Win32FormAccessible::get_accParent(IDispatch** parent) {
    // The parent is Windows' own proxy for the form's window, made through oleacc loaded at run
    // time; where it cannot be loaded, E_FAIL.
    if (!parent) return E_POINTER;
    *parent = nullptr;
    const Oleacc* oleacc = LoadOleacc();
    if (!form_ || !oleacc) return E_FAIL;
    return oleacc->createStdAccessibleObject(
        form_->Handle(), OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(parent));
}

HRESULT Win32FormAccessible::get_accChildCount(LONG* count) {
    if (!count) return E_POINTER;
    *count = form_ ? static_cast<LONG>(AccessibleChildren(form_->Controls()).size()) : 0;
    return form_ ? S_OK : E_FAIL;
}

HRESULT Win32FormAccessible::get_accChild(VARIANT id, IDispatch** child) {
    if (!child) return E_POINTER;
    *child = nullptr;
    const Win32Control* control = Child(id);
    if (!control) return E_INVALIDARG;
    IAccessible* object = control->AccessibleObject();
    // S_FALSE with a null child: the reader asks the form again with the child's id.
    if (!object) return S_FALSE;  // a simple child: its form answers for it
    object->AddRef();
    *child = object;
    return S_OK;
}

HRESULT Win32FormAccessible::get_accName(VARIANT id, BSTR* name) {
    if (!form_) return E_FAIL;
    if (IsSelf(id)) {
        // One more character than the title's length, for the terminating null GetWindowTextW
        // writes; the string is then cut to what was copied, which is shorter if the title changed
        // between the two calls.
        std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(form_->Handle())) + 1, L'\0');
        title.resize(
            static_cast<std::size_t>(GetWindowTextW(form_->Handle(), title.data(), static_cast<int>(title.size()))));
        return Text(Narrow(title), name);
    }
    const Win32Control* control = Child(id);
    return control ? Text(NameOf(*control->Description()), name) : E_INVALIDARG;
}

HRESULT Win32FormAccessible::get_accValue(VARIANT id, BSTR* value) {
    if (!form_) return E_FAIL;
    if (IsSelf(id)) return Nothing(value);
    const Win32Control* control = Child(id);
    if (!control) return E_INVALIDARG;
    const Accessible& described = *control->Description();
    return HasValue(described) ? Text(described.AccessibleText(), value) : Nothing(value);
}

HRESULT Win32FormAccessible::get_accDescription(VARIANT id, BSTR* description) {
    if (!form_) return E_FAIL;
    if (IsSelf(id)) return Nothing(description);
    const Win32Control* control = Child(id);
    return control ? Text(control->Description()->AccessibleDescription(), description) : E_INVALIDARG;
}

HRESULT Win32FormAccessible::get_accRole(VARIANT id, VARIANT* role) {
    if (!form_) return E_FAIL;
    if (IsSelf(id)) return Integer(ROLE_SYSTEM_CLIENT, role);
    const Win32Control* control = Child(id);
    return control ? Integer(RoleOf(control->Description()->Role()), role) : E_INVALIDARG;
}

HRESULT Win32FormAccessible::get_accState(VARIANT id, VARIANT* state) {
    if (!form_) return E_FAIL;
    // A hidden form makes every child invisible too; the form reports focus only when its own
    // window has the keyboard.
    const LONG hidden = form_->Visible() ? 0 : STATE_SYSTEM_INVISIBLE;
    if (IsSelf(id)) return Integer(hidden | (GetFocus() == form_->Handle() ? STATE_SYSTEM_FOCUSED : 0), state);
    const Win32Control* control = Child(id);
    if (!control) return E_INVALIDARG;
    // Every child is read-only; it is invisible where it or its form is.
    return Integer(STATE_SYSTEM_READONLY | (control->Visible() ? hidden : STATE_SYSTEM_INVISIBLE), state);
}

HRESULT Win32FormAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    if (!form_) return E_FAIL;
    const HWND focused = GetFocus();
    if (focused == form_->Handle()) return Integer(CHILDID_SELF, focus);
    // The `focused` check keeps a null focus from matching the graphic controls, whose Window() is
    // null; focus in a window no described control owns gives VT_EMPTY.
    for (const Win32Control* control : AccessibleChildren(form_->Controls()))
        if (focused && control->Window() == focused) {
            Put(*control, focus);
            return S_OK;
        }
    return Empty(focus);
}

// The form's client rectangle starts at 0,0 and the controls' bounds are in client coordinates;
// both go to the screen through OnScreen.
HRESULT Win32FormAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) {
    if (!left || !top || !width || !height) return E_POINTER;
    if (!form_) return E_FAIL;
    RECT r{};
    if (IsSelf(id)) {
        GetClientRect(form_->Handle(), &r);
    } else if (const Win32Control* control = Child(id)) {
        r = control->Bounds();
    } else {
        return E_INVALIDARG;
    }
    r = OnScreen(*form_, r);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

// Among the children in reading order: the first, the last, or the one after or before another.
HRESULT Win32FormAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    // VT_EMPTY is set before any failure, so the reader never reads an unset VARIANT.
    end->vt = VT_EMPTY;
    if (!form_) return E_FAIL;
    const auto children = AccessibleChildren(form_->Controls());
    const auto count = static_cast<LONG>(children.size());
    LONG target = 0;
    // With three children: first child gives 1, last child 3; next from 3 gives 4 and previous
    // from 1 gives 0, both S_FALSE at the range check; with no children, first child gives 1 > 0
    // and S_FALSE too.
    if (IsSelf(start) && direction == NAVDIR_FIRSTCHILD) {
        target = 1;
    } else if (IsSelf(start) && direction == NAVDIR_LASTCHILD) {
        target = count;
    } else if (Child(start) && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)) {
        target = ChildId(start) + 1;
    } else if (Child(start) && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)) {
        target = ChildId(start) - 1;
    } else {
        // A valid start with another direction (left, right, or first child from a child) gets
        // DISP_E_MEMBERNOTFOUND; a start that is neither the form nor a child, E_INVALIDARG.
        return IsSelf(start) || Child(start) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }
    if (target < 1 || target > count) return S_FALSE;
    Put(*children[static_cast<std::size_t>(target) - 1], end);
    return S_OK;
}

// The topmost control there that readers see, shown (the windows lie above the graphic controls);
// the client area itself between them.
HRESULT Win32FormAccessible::accHitTest(LONG x, LONG y, VARIANT* found) {
    if (!found) return E_POINTER;
    if (!form_) return E_FAIL;
    POINT at{x, y};
    // The point comes in screen coordinates and the bounds are in client ones.
    ScreenToClient(form_->Handle(), &at);
    RECT client{};
    GetClientRect(form_->Handle(), &client);
    if (!form_->Visible() || !PtInRect(&client, at)) return Empty(found);
    const auto& controls = form_->Controls();
    // Two passes: first the controls with a window, then the graphic ones, each from the top of
    // the z-order down, since the windows lie above every painted control whatever their place in
    // the vector: an entry box before an overlapping label in controls_ still wins.
    for (const bool windows : {true, false})
        for (auto control = controls.rbegin(); control != controls.rend(); ++control)
            if (((*control)->Window() != nullptr) == windows && (*control)->Description() && (*control)->Visible() &&
                PtInRect(&(*control)->Bounds(), at)) {
                Put(**control, found);
                return S_OK;
            }
    // Inside the client area but over no control readers see: the form itself.
    return Integer(CHILDID_SELF, found);
}

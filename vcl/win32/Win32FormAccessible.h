#pragma once

#include <vector>

#include "Win32AccessibleObject.h"

class Win32Control;
class Win32Form;

// A form's client area as screen readers read it, through MSAA (Narrator through its proxy, NVDA
// directly): its children are the form's controls that describe themselves (not the frames), in
// reading order (ReadingOrder.h), each with its place on the screen. The graphic controls the
// form paints are simple children, ids 1 to n: a caption static text named by its text, a result
// named by its row's caption with its text as its value, the warning an alert, the picture a graphic
// named by its hint; a control with a window of its own (the entry box) is its own object. Each
// property is asked of the control as the reader asks, so it is what the control shows then.
class Win32FormAccessible final : public AccessibleObject {
public:
    explicit Win32FormAccessible(Win32Form& form) : form_(&form) {}

    // The answer to WM_GETOBJECT for the client area; 0 where screen readers cannot be served.
    LRESULT Answer(WPARAM wParam);
    // The form goes: from now on the object answers that it has gone (a reader may still hold it).
    void Forget() { form_ = nullptr; }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override;

private:
    // The child at `id`, or null (for the form itself, or an id it has not).
    const Win32Control* Child(const VARIANT& id) const;
    // `child` as a VARIANT: its id, or its own object where it has one.
    void Put(const Win32Control& child, VARIANT* out) const;

    Win32Form* form_;
};

// A form's controls that screen readers see, in reading order; a control's child id is its place
// there, from 1; 0 for a control that is not there.
std::vector<const Win32Control*> AccessibleChildren(const std::vector<Win32Control*>& controls);
LONG AccessibleChildId(const std::vector<Win32Control*>& controls, const Win32Control& control);

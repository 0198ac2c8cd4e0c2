#pragma once

#include "Win32AccessibleObject.h"

class Win32WindowedControl;

// The entry box as screen readers read it: Windows' own proxy of its EDIT (its text as its value,
// its caret, its states, its place), with the name the control gives it (its caption's text), its
// hint as its description and its form's client area as its parent. The same object answers
// whether the reader comes to it from its form or from the focus.
class Win32EntryAccessible final : public AccessibleObject {
public:
    // For `control`'s window; the proxy is made the first time a reader asks.
    explicit Win32EntryAccessible(Win32WindowedControl& control) : control_(&control) {}
    ~Win32EntryAccessible() override;

    // The control goes: from now on the object answers that it has gone (a reader may still hold it).
    void Forget();

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override;

    // The rest as Windows' proxy answers them; a reader does not write the text from outside.
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* keys) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT id) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override;

private:
    // Windows' proxy of the control's window, or null once the control has gone.
    IAccessible* Proxy();

    Win32WindowedControl* control_;
    IAccessible* proxy_ = nullptr;
};

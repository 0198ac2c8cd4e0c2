/*
 * Puts the entry before screen readers as an IAccessible object built on Windows' own proxy for
 * the EDIT window. The proxy is made on first use through oleacc. The object gives its own parent
 * (the form's tree), its own name and description, and sideways navigation through the form's
 * reading order; every other call goes to the proxy. Once Forget has cut it loose from its
 * control, every call that needs the control or the proxy returns E_FAIL.
 */
#include "Win32EntryAccessible.h"

#include <string>

#include "Win32Form.h"
#include "Win32FormAccessible.h"
#include "Win32Oleacc.h"
#include "Win32WindowedControl.h"

namespace {
// A null BSTR from ReaderString gives S_FALSE.
HRESULT Text(const std::string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = ReaderString(text);
    return *out ? S_OK : S_FALSE;
}
}  // namespace

Win32EntryAccessible::~Win32EntryAccessible() { Forget(); }

void Win32EntryAccessible::Forget() {
    // Calls after this find no control and no proxy, and fail with E_FAIL.
    control_ = nullptr;
    if (proxy_) proxy_->Release();
    proxy_ = nullptr;
}

IAccessible* Win32EntryAccessible::Proxy() {
    // Made at most once. While there is no control, no window, or oleacc cannot be loaded, the
    // result is null and the next call tries again.
    if (proxy_ || !control_ || !control_->Window()) return proxy_;
    if (const Oleacc* oleacc = LoadOleacc())
        oleacc->createStdAccessibleObject(
            control_->Window(), OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&proxy_));
    return proxy_;
}

// The form's client area, whose child the entry is.
HRESULT Win32EntryAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    // Without a form, the proxy's parent is used.
    if (!control_ || !control_->Form()) return Proxy() ? Proxy()->get_accParent(parent) : E_FAIL;
    Win32FormAccessible& form = control_->Form()->AccessibilityTree();
    // The caller receives a reference, so one is added for it.
    form.AddRef();
    *parent = &form;
    return S_OK;
}

// Named as its caption names it (the name the control gives), else as Windows' proxy names it.
HRESULT Win32EntryAccessible::get_accName(VARIANT id, BSTR* name) {
    if (!control_) return E_FAIL;
    const Accessible* described = control_->Description();
    // Children, and an entry with no description, are named by the proxy.
    if (!IsSelf(id) || !described) return Proxy() ? Proxy()->get_accName(id, name) : E_FAIL;
    const Accessible* label = described->LabelledBy();
    return Text(label ? label->AccessibleName() : described->AccessibleName(), name);
}

HRESULT Win32EntryAccessible::get_accDescription(VARIANT id, BSTR* description) {
    if (!control_) return E_FAIL;
    const Accessible* described = control_->Description();
    if (!IsSelf(id) || !described) return Proxy() ? Proxy()->get_accDescription(id, description) : E_FAIL;
    return Text(described->AccessibleDescription(), description);
}

// Forwards the call to the proxy, or fails with E_FAIL where there is none.
#define QUARVEL_FROM_PROXY(call)  \
    IAccessible* proxy = Proxy(); \
    return proxy ? proxy->call : E_FAIL;

// Everything below is answered by the proxy alone.
HRESULT Win32EntryAccessible::get_accChildCount(LONG* count){QUARVEL_FROM_PROXY(
    get_accChildCount(count))} HRESULT Win32EntryAccessible::get_accChild(VARIANT id, IDispatch** child){
    QUARVEL_FROM_PROXY(get_accChild(id, child))} HRESULT Win32EntryAccessible::get_accValue(VARIANT id, BSTR* value){
    QUARVEL_FROM_PROXY(get_accValue(id, value))} HRESULT Win32EntryAccessible::get_accRole(VARIANT id, VARIANT* role){
    QUARVEL_FROM_PROXY(get_accRole(id, role))} HRESULT Win32EntryAccessible::get_accState(VARIANT id, VARIANT* state){
    QUARVEL_FROM_PROXY(get_accState(id, state))} HRESULT Win32EntryAccessible::get_accKeyboardShortcut(VARIANT id,
                                                                                                       BSTR* keys){
    QUARVEL_FROM_PROXY(get_accKeyboardShortcut(id, keys))} HRESULT Win32EntryAccessible::get_accFocus(VARIANT* focus){
    QUARVEL_FROM_PROXY(get_accFocus(focus))} HRESULT Win32EntryAccessible::get_accSelection(VARIANT* selected){
    QUARVEL_FROM_PROXY(get_accSelection(selected))} HRESULT
    Win32EntryAccessible::get_accDefaultAction(VARIANT id, BSTR* action){
        QUARVEL_FROM_PROXY(get_accDefaultAction(id, action))} HRESULT
    Win32EntryAccessible::accSelect(LONG flags, VARIANT id){QUARVEL_FROM_PROXY(accSelect(flags, id))} HRESULT
    Win32EntryAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id){
        QUARVEL_FROM_PROXY(accLocation(left, top, width, height, id))}
// To its neighbours in its form's reading order.
HRESULT Win32EntryAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    // Only next and previous go through the form; every other direction, or a start other than the
    // entry itself, goes to the proxy.
    const bool sideways = direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS;
    if (IsSelf(start) && sideways && control_ && control_->Form()) {
        VARIANT self{};
        self.vt = VT_I4;
        // The entry's child id in the form's tree, which the form's navigation starts from.
        self.lVal = AccessibleChildId(control_->Form()->Controls(), *control_);
        return control_->Form()->AccessibilityTree().accNavigate(direction, self, end);
    }
    QUARVEL_FROM_PROXY(accNavigate(direction, start, end))
}
// Hit testing is left to the proxy.
HRESULT Win32EntryAccessible::accHitTest(LONG x, LONG y, VARIANT* found) { QUARVEL_FROM_PROXY(accHitTest(x, y, found)) }

#undef QUARVEL_FROM_PROXY

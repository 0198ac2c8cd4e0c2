// The probe's screen-reader commands: a program's accessible objects as another process gets them
// (AccessibleObjectFromWindow, AccessibleChildren, AccessibleObjectFromPoint, AccessibleObjectFromEvent
// and WinEvents), each property read by IAccessible's own calls, as Narrator's proxy and NVDA read
// them.
#include "ProbeAccessible.h"

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ChildId.h"
#include "ProbeText.h"

namespace probe {
namespace {

// COM in this thread for the probe's whole run.
struct Com {
    // COM is started apartment-threaded when a command begins and stopped when it returns, so
    // every interface the command gets must be released before then.
    Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Com() { CoUninitialize(); }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
};

// Takes ownership of `text` and frees it even when the call failed; a failed call or a null string
// gives an empty field.
std::string TextOf(HRESULT result, BSTR text) {
    std::string field = SUCCEEDED(result) && text ? Field(text) : "";
    if (text) SysFreeString(text);
    return field;
}

// Any role not named here is written as its number, e.g. "role=42".
std::string RoleName(LONG role) {
    switch (role) {
    case ROLE_SYSTEM_CLIENT: return "client";
    case ROLE_SYSTEM_WINDOW: return "window";
    case ROLE_SYSTEM_STATICTEXT: return "statictext";
    case ROLE_SYSTEM_TEXT: return "text";
    case ROLE_SYSTEM_ALERT: return "alert";
    case ROLE_SYSTEM_GRAPHIC: return "graphic";
    case ROLE_SYSTEM_PUSHBUTTON: return "pushbutton";
    case ROLE_SYSTEM_MENUBAR: return "menubar";
    default: return "role=" + std::to_string(role);
    }
}

// Only these eight states are named; when none of them is set the field is "-".
std::string StateNames(LONG state) {
    return Flags({{(state & STATE_SYSTEM_INVISIBLE) != 0, "invisible"},
                  {(state & STATE_SYSTEM_OFFSCREEN) != 0, "offscreen"},
                  {(state & STATE_SYSTEM_UNAVAILABLE) != 0, "unavailable"},
                  {(state & STATE_SYSTEM_FOCUSABLE) != 0, "focusable"},
                  {(state & STATE_SYSTEM_FOCUSED) != 0, "focused"},
                  {(state & STATE_SYSTEM_READONLY) != 0, "readonly"},
                  {(state & STATE_SYSTEM_PROTECTED) != 0, "protected"},
                  {(state & STATE_SYSTEM_SELECTED) != 0, "selected"}});
}

// "accessible PATH KIND ROLE STATES RECT NAME VALUE DESCRIPTION" of `object`'s child `id`.
std::string Describe(IAccessible* object, LONG id, const std::string& path, const char* kind) {
    const VARIANT child = ChildId(id);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    // A role or state that fails or comes back as anything but VT_I4 is written "-".
    const bool hasRole = SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4;
    const bool hasState = SUCCEEDED(object->get_accState(child, &state)) && state.vt == VT_I4;
    LONG left = 0, top = 0, width = 0, height = 0;
    const bool placed = SUCCEEDED(object->accLocation(&left, &top, &width, &height, child));
    BSTR name = nullptr, value = nullptr, description = nullptr;
    const HRESULT named = object->get_accName(child, &name);
    const HRESULT valued = object->get_accValue(child, &value);
    const HRESULT described = object->get_accDescription(child, &description);
    // accLocation gives width and height; the RECT turns them into right and bottom, e.g. left 10,
    // width 30 gives right 40.
    const RECT rect{left, top, left + width, top + height};
    return Line(
        {"accessible", path, kind, hasRole ? RoleName(role.lVal) : "-", hasState ? StateNames(state.lVal) : "-",
         placed ? Rect(rect) : "-", TextOf(named, name), TextOf(valued, value), TextOf(described, description)});
}

// `object` (path PATH) and its children: a simple child is described by its parent with its id,
// a child with an object of its own by that object.
void DescribeTree(IAccessible* object, const std::string& path, std::string& out) {
    // If get_accChildCount fails, `count` stays 0 and the object is treated as having no children.
    LONG count = 0;
    object->get_accChildCount(&count);
    if (count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    // AccessibleChildren may return fewer than `count` entries; only the first `obtained` are
    // read.
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained))) return;
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        // Paths number children from 1 and join levels with dots, leaving the root's "0" out:
        // child i=0 of "0" is "1", and child i=1 of "3" is "3.2".
        const std::string childPath = (path == "0" ? "" : path + ".") + std::to_string(i + 1);
        IAccessible* own = nullptr;
        // A child that comes back as a dispatch object answers for itself with CHILDID_SELF and is
        // walked in turn; a VT_I4 child can only be read through its parent, by its id.
        if (child.vt == VT_DISPATCH && child.pdispVal &&
            SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&own)))) {
            out += Describe(own, CHILDID_SELF, childPath, "object");
            DescribeTree(own, childPath, out);
            own->Release();
        } else if (child.vt == VT_I4) {
            out += Describe(object, child.lVal, childPath, "simple");
        }
        // Frees whatever AccessibleChildren put in the entry, including the object it handed back.
        VariantClear(&child);
    }
}

// The HRESULT is passed back even on failure, so the caller can print it.
IAccessible* ClientOf(HWND window, HRESULT& result) {
    IAccessible* client = nullptr;
    result = AccessibleObjectFromWindow(
        window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&client));
    return SUCCEEDED(result) ? client : nullptr;
}

std::string Hresult(HRESULT result) {
    char text[16];
    // Formats the HRESULT as eight hex digits, e.g. E_FAIL prints 0x80004005.
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

// The events a reader says something for, by name; null for the others.
const char* EventName(DWORD event) {
    switch (event) {
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_NAMECHANGE: return "namechange";
    case EVENT_OBJECT_VALUECHANGE: return "valuechange";
    case EVENT_OBJECT_SHOW: return "show";
    case EVENT_OBJECT_HIDE: return "hide";
    case EVENT_SYSTEM_ALERT: return "alert";
    case EVENT_OBJECT_LIVEREGIONCHANGED: return "liveregion";
    default: return nullptr;
    }
}

// Set by ShowAccessibleEvents before the hook is installed and read by Heard, which runs on that
// same thread.
HWND watched = nullptr;

// "event NAME HWND CHILD ROLE NAME VALUE" for each event of the client areas of the watched window
// and its children, the object read as a reader reads it when the event comes.
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    const char* name = EventName(event);
    // Keeps only the events that have a name, that come from a client area, and that come from the
    // watched window or one of its descendants.
    if (!name || object != OBJID_CLIENT || !window || (window != watched && !IsChild(watched, window))) return;
    IAccessible* source = nullptr;
    VARIANT id;
    VariantInit(&id);
    std::string role = "-", text, value;
    if (SUCCEEDED(
            AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &source, &id)) &&
        source) {
        VARIANT got;
        VariantInit(&got);
        if (SUCCEEDED(source->get_accRole(id, &got)) && got.vt == VT_I4) role = RoleName(got.lVal);
        BSTR field = nullptr;
        const HRESULT named = source->get_accName(id, &field);
        text = TextOf(named, field);
        // TextOf has already freed the name, so the pointer is cleared before it is used again.
        field = nullptr;
        const HRESULT valued = source->get_accValue(id, &field);
        value = TextOf(valued, field);
        source->Release();
    }
    // The child id is written exactly as the event gave it, so it matches the numbering in the
    // tree's paths.
    Write(Line({"event", name, Handle(window), std::to_string(child), role, text, value}));
}

}  // namespace

int ShowAccessibleTree(HWND window) {
    const Com com;
    HRESULT result = S_OK;
    IAccessible* client = ClientOf(window, result);
    if (!client) return Fail("no accessible object for " + Handle(window) + ": " + Hresult(result));
    // The client object itself is the root and gets path "0".
    std::string out = Describe(client, CHILDID_SELF, "0", "object");
    DescribeTree(client, "0", out);
    client->Release();
    Write(out);
    return 0;
}

int ShowAccessibleAt(HWND window, int x, int y) {
    const Com com;
    IAccessible* found = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromPoint(POINT{x, y}, &found, &child)) || !found)
        return Fail(
            "no accessible object at " + std::to_string(x) + "," + std::to_string(y) + " over " + Handle(window));
    // A VT_I4 child names a simple child of `found`; anything else means the object itself was
    // hit.
    std::string out = Describe(found, child.vt == VT_I4 ? child.lVal : CHILDID_SELF, "hit", "object");
    found->Release();
    Write(out);
    return 0;
}

int ShowAccessibleEvents(HWND window, DWORD milliseconds) {
    const Com com;
    DWORD process = 0;
    // Events are limited to the window's process, from all of its threads (thread 0).
    GetWindowThreadProcessId(window, &process);
    watched = window;
    // Out-of-context hooks are delivered through this thread's message queue, so Heard only runs
    // while the loop below pumps messages.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) return Fail("cannot listen to the events of " + Handle(window));
    Write(Line({"ready"}));
    // The comparison on `end - now` as a signed number still works when the tick count wraps: with
    // end at 100 and now at 0xFFFFFF00, the difference is 356.
    const DWORD end = GetTickCount() + milliseconds;
    for (DWORD now = GetTickCount(); static_cast<LONG>(end - now) > 0; now = GetTickCount()) {
        // Waits until input arrives or the time left runs out, then dispatches every queued
        // message so that pending events reach Heard.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    // The hook is removed before the command returns and COM shuts down.
    UnhookWinEvent(hook);
    return 0;
}

}  // namespace probe

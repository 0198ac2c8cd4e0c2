/*
 * Lets screen readers hear what Windows' own proxies cannot know of each control, through one
 * static PropertyServer that the annotation service asks whenever a reader reads a window's client
 * object. DescribeForScreenReaders records a window against its control in a map. StartDescribing
 * loads COM at run time, creates the annotation service and registers the server for every window
 * recorded so far; later windows are registered as they are described. Each property is worked out
 * from the control when it is asked for, never stored. StopDescribing releases the service and
 * resets the loaded state, so a later StartDescribing loads everything again.
 */
#include "Win32Accessibility.h"

// The annotation service's identifiers are defined here, once.
#include <initguid.h>
//
#include <oleacc.h>

#include <iterator>
#include <map>
#include <string>

#include "Win32Text.h"

namespace {

// What the annotations are made of, loaded when describing starts rather than with the program.
struct Com {
    // Each stays null until StartDescribing loads it, and any null one ends the start before
    // services is created.
    decltype(&CoInitializeEx) initialize = nullptr;
    decltype(&CoCreateInstance) create = nullptr;
    decltype(&SysAllocString) allocString = nullptr;
    IAccPropServices* services = nullptr;
};

// A null module gives a null function, so a library that failed to load shows up as a missing
// function; the cast through void* turns FARPROC into the typed pointer.
template <class Function>
void Load(HMODULE module, const char* name, Function& function) {
    function = module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// The application destroys its controls before the program ends: their windows are forgotten by then.
std::map<HWND, const Accessible*>& Described() {
    // One control per window: describing a window again replaces its control. The pointer is not
    // owned, so the control must stay alive until ForgetDescription removes its window.
    static std::map<HWND, const Accessible*> described;
    return described;
}

Com com;
// Set at the first StartDescribing even if loading then fails, so a failed start is not tried
// again until StopDescribing clears it.
bool started = false;

// The same array is given to SetHwndPropServer and ClearHwndProps, so clearing removes exactly the
// properties that were set.
const MSAAPROPID kProperties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_VALUE, PROPID_ACC_ROLE};

// The name a reader says: the control that labels it names it, else its own.
std::string NameOf(const Accessible& control) {
    // For example, an entry labelled by the caption «Name» is read as «Name», whatever its own
    // name is.
    return control.LabelledBy() ? control.LabelledBy()->AccessibleName() : control.AccessibleName();
}

// The one server of every window's properties: it asks the window's control.
class PropertyServer final : public IAccPropServer {
public:
    // Answers only IUnknown and IAccPropServer.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IAccPropServer)) {
            *object = static_cast<IAccPropServer*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // It lives as long as the program.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    // The counts are fixed because the one static server is never freed.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Returns S_OK on every path; a value is given only when has ends TRUE, and otherwise the
    // property is left to Windows' own proxy.
    HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE* identity, DWORD length, MSAAPROPID property, VARIANT* value,
                                           BOOL* has) override {
        VariantInitEmpty(value);
        *has = FALSE;
        HWND window = nullptr;
        DWORD object = 0, child = 0;
        // The identity string names the window; an unknown window or a failed decomposition gives
        // no value.
        if (!com.services ||
            FAILED(com.services->DecomposeHwndIdentityString(identity, length, &window, &object, &child)))
            return S_OK;
        const auto found = Described().find(window);
        if (found == Described().end()) return S_OK;
        const Accessible& control = *found->second;
        // Only pictures get a role (ROLE_SYSTEM_GRAPHIC); every other role is left to the proxy.
        if (IsEqualGUID(property, PROPID_ACC_ROLE)) {
            if (control.Role() != AccessibleRole::Image) return S_OK;
            value->vt = VT_I4;
            value->lVal = ROLE_SYSTEM_GRAPHIC;
            *has = TRUE;
            return S_OK;
        }
        std::string text;
        // A value is given only to a labelled control that has text and is not an Entry. The
        // entry's object reads its text through Windows' own proxy instead.
        if (IsEqualGUID(property, PROPID_ACC_NAME))
            text = NameOf(control);
        else if (IsEqualGUID(property, PROPID_ACC_DESCRIPTION))
            text = control.AccessibleDescription();
        else if (IsEqualGUID(property, PROPID_ACC_VALUE) && control.LabelledBy() && control.HasText() &&
                 control.Role() != AccessibleRole::Entry)
            text = control.AccessibleText();  // a result: its row's caption names it, its text is its value
        // An empty text gives no value, so the proxy's own property stands.
        if (text.empty()) return S_OK;
        value->vt = VT_BSTR;
        // The text is widened to UTF-16 and copied into a BSTR, which passes to the caller with
        // the VARIANT; if allocation fails, has stays FALSE.
        value->bstrVal = com.allocString(Widen(text).c_str());
        *has = value->bstrVal != nullptr;
        return S_OK;
    }

private:
    // Writing llVal zeroes all eight bytes of the union, not only the type tag.
    static void VariantInitEmpty(VARIANT* value) {
        value->vt = VT_EMPTY;
        value->llVal = 0;
    }
};

PropertyServer server;

// ANNO_THIS limits the annotation to the window's client object itself (CHILDID_SELF), not its
// children.
void Annotate(HWND window) {
    if (com.services)
        com.services->SetHwndPropServer(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                        static_cast<int>(std::size(kProperties)), &server, ANNO_THIS);
}

}  // namespace

void DescribeForScreenReaders(HWND window, const Accessible& control) {
    // Before the start, the entry waits in the map and StartDescribing annotates it.
    Described()[window] = &control;
    if (started) Annotate(window);
}

void ForgetDescription(HWND window) {
    // Clears only a window that was described, and only while the service exists.
    if (Described().erase(window) && com.services)
        com.services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                     static_cast<int>(std::size(kProperties)));
}

void StartDescribing() {
    if (started) return;
    started = true;
    // Loaded only now and not linked, so nothing of COM is loaded before describing starts.
    const HMODULE ole = LoadLibraryW(L"ole32.dll");
    const HMODULE automation = LoadLibraryW(L"oleaut32.dll");
    Load(ole, "CoInitializeEx", com.initialize);
    Load(ole, "CoCreateInstance", com.create);
    Load(automation, "SysAllocString", com.allocString);
    if (!com.initialize || !com.create || !com.allocString) return;
    // COM is initialised apartment-threaded on the calling thread; on failure services stays null
    // and no annotation is made.
    if (FAILED(com.initialize(nullptr, COINIT_APARTMENTTHREADED))) return;
    void* services = nullptr;
    if (FAILED(com.create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services)))
        return;
    com.services = static_cast<IAccPropServices*>(services);
    // Annotates the windows described before the start.
    for (const auto& [window, control] : Described()) Annotate(window);
}

void StopDescribing() {
    if (com.services) com.services->Release();
    // The map is kept, so windows still described are annotated again at the next start.
    com = Com{};
    started = false;
}

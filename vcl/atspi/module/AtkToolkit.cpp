/*
 * Fills ATK's utility class with the toolkit's answers, so the bridge gets the root peer and the
 * toolkit's name and version, and registers its listeners through the functions here.
 * InstallToolkit overwrites the class's function pointers, and the module's entry point calls it
 * before it starts the bridge. Signal listeners become GLib emission hooks, kept by id in one map,
 * and key listeners are kept in another. Both take their ids from one counter, so an id never
 * names a hook and a key listener at once. OfferKeyToListeners hands each key to a copy of the key
 * listeners.
 */
#include "AtkToolkit.h"

#include <map>

namespace {
// The peer given to InstallToolkit; Root returns it, and it is null before that call.
AtkObject* root = nullptr;

struct Hook {
    guint signal;
    gulong id;
};
// Keyed by the id handed to the bridge. The signal is kept with the hook id because removing an
// emission hook needs both.
std::map<guint, Hook> hooks;
struct KeyListener {
    AtkKeySnoopFunc function;
    gpointer data;
};
std::map<guint, KeyListener> keyListeners;
// Starts at 1 so that 0 stays free to mean a refused listener, which AddGlobalListener returns.
guint nextListener = 1;

AtkObject* Root() { return root; }
const gchar* ToolkitName() { return "FLTK"; }
const gchar* ToolkitVersion() { return "1.3"; }

// "Toolkit:Type:signal[:detail]": a hook on that signal of every object of the type. The bridge
// hears of every event through these; without them nothing would reach the bus.
guint AddGlobalListener(GSignalEmissionHook listener, const gchar* eventType) {
    // Split into at most three parts. Unless the type name and the signal name both resolve, 0 is
    // returned and nothing is hooked.
    gchar** parts = g_strsplit(eventType, ":", 3);
    guint id = 0;
    if (g_strv_length(parts) == 3) {
        const GType type = g_type_from_name(parts[1]);
        const guint signal = type ? g_signal_lookup(parts[2], type) : 0;
        if (signal) {
            id = nextListener++;
            // No data and no destroy notify: the hook fires for every emission of the signal, on
            // any instance.
            hooks[id] = {signal, g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr)};
        }
    }
    g_strfreev(parts);
    return id;
}

void RemoveGlobalListener(guint id) {
    const auto hook = hooks.find(id);
    if (hook == hooks.end()) return;
    g_signal_remove_emission_hook(hook->second.signal, hook->second.id);
    hooks.erase(hook);
}

guint AddKeyListener(AtkKeySnoopFunc function, gpointer data) {
    const guint id = nextListener++;
    keyListeners[id] = {function, data};
    return id;
}

void RemoveKeyListener(guint id) { keyListeners.erase(id); }
}  // namespace

void InstallToolkit(AtkObject* rootObject) {
    root = rootObject;
    // The class reference taken here is not released, so the class and the pointers set below stay
    // in place.
    AtkUtilClass* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = Root;
    util->get_toolkit_name = ToolkitName;
    util->get_toolkit_version = ToolkitVersion;
    util->add_global_event_listener = AddGlobalListener;
    util->remove_global_event_listener = RemoveGlobalListener;
    util->add_key_event_listener = AddKeyListener;
    util->remove_key_event_listener = RemoveKeyListener;
}

bool OfferKeyToListeners(const AccessibleKey& key) {
    AtkKeyEventStruct event{};
    event.type = key.press ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    event.state = key.state;
    event.keyval = key.keysym;
    event.keycode = static_cast<guint16>(key.keycode);
    event.timestamp = key.time;
    // Listeners get a pointer into key.text, which is valid only during this call.
    event.string = const_cast<gchar*>(key.text.c_str());
    event.length = static_cast<gint>(key.text.size());
    bool taken = false;
    const auto listeners = keyListeners;  // a listener may remove itself
    // Every listener is offered the key, even after an earlier one took it.
    for (const auto& [id, listener] : listeners) taken |= listener.function(&event, listener.data) != 0;
    return taken;
}

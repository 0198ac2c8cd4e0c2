/*
 * Turns the toolkit's notifications into the ATK signals and state changes the bridge listens to,
 * getting or making each object's peer through PeerOf. Once the root has gone, gone_ makes every
 * method return early except Gone, which still cuts peers. focused_ holds a reference to the last
 * focused peer, so the next focus change can tell it that it lost the focus. Text changes are
 * reduced to their least replacement, and live ones are handed to announcement_. Reannounce
 * replays window activation and focus.
 */
#include "BridgeSink.h"

#include "AtkPeers.h"
#include "AtkToolkit.h"
#include "TextEdit.h"

namespace {
bool IsWindow(const Accessible& object) {
    // Only frames and alerts count as windows, so only they get the create, destroy, activate and
    // deactivate signals.
    return object.Role() == AccessibleRole::Frame || object.Role() == AccessibleRole::Alert;
}

// Counts UTF-8 characters, not bytes: "é" is two bytes but counts 1.
gint Characters(const std::string& text) { return static_cast<gint>(g_utf8_strlen(text.c_str(), -1)); }

// The focused object inside `object`, or null.
Accessible* FocusedIn(Accessible& object) {
    // Depth-first, with the object checked before its children, so the first focused object in
    // child order wins.
    if (object.States() & AccessibleState::Focused) return &object;
    for (Accessible* child : object.AccessibleChildren())
        if (Accessible* focused = FocusedIn(*child)) return focused;
    return nullptr;
}
}  // namespace

void BridgeSink::FocusChanged(Accessible& now) {
    if (gone_) return;
    AtkObject* peer = PeerOf(now);
    // The old peer is told it lost the focus only when it is another peer and its object still
    // exists; a defunct peer is left alone.
    if (focused_ && focused_ != peer && ObjectOf(focused_))
        atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, FALSE);
    // The reference taken below keeps the old peer alive after its object is cut, so ObjectOf can
    // still be asked about it next time.
    if (focused_) g_object_unref(focused_);
    focused_ = ATK_OBJECT(g_object_ref(peer));
    atk_object_notify_state_change(peer, ATK_STATE_FOCUSED, TRUE);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(peer);  // what the bridge turns into the "focus:" event
    G_GNUC_END_IGNORE_DEPRECATIONS
}

// Only what changed is told: a screen reader echoes the character typed, not the whole line again.
void BridgeSink::TextChanged(Accessible& changed, const std::string& before) {
    if (gone_) return;
    AtkObject* peer = PeerOf(changed);
    const TextEdit change = LeastReplacement(before, changed.AccessibleText());
    // change.at is a byte offset, and counting the characters before it gives the offset in
    // characters: for before "héllo" with a change at byte 3, the prefix "hé" gives 2.
    const gint at = Characters(before.substr(0, change.at));
    // Removal is signalled before insertion, both at the same offset, so a replacement reads as a
    // deletion followed by typing.
    if (!change.removed.empty())
        g_signal_emit_by_name(peer, "text-remove", at, Characters(change.removed), change.removed.c_str());
    if (!change.inserted.empty())
        g_signal_emit_by_name(peer, "text-insert", at, Characters(change.inserted), change.inserted.c_str());
    // For a label, a change of its name is notified as well as the text signals.
    if (changed.Role() == AccessibleRole::Label) g_object_notify(G_OBJECT(peer), "accessible-name");
    // Live regions are only gathered here; they are told later in one notification.
    if (changed.Live()) announcement_.Changed(changed);
}

void BridgeSink::CaretMoved(Accessible& text, int caret) {
    if (!gone_) g_signal_emit_by_name(PeerOf(text), "text-caret-moved", caret);
}

void BridgeSink::SelectionChanged(Accessible& text) {
    if (!gone_) g_signal_emit_by_name(PeerOf(text), "text-selection-changed");
}

void BridgeSink::ShowingChanged(Accessible& changed, bool showing) {
    if (gone_) return;
    AtkObject* peer = PeerOf(changed);
    atk_object_notify_state_change(peer, ATK_STATE_VISIBLE, showing);
    atk_object_notify_state_change(peer, ATK_STATE_SHOWING, showing);
}

void BridgeSink::WindowActivated(Accessible& window) {
    if (gone_ || !IsWindow(window)) return;
    AtkObject* peer = PeerOf(window);
    atk_object_notify_state_change(peer, ATK_STATE_ACTIVE, TRUE);
    g_signal_emit_by_name(peer, "activate");
    // Activating the window also reports the focus inside it again.
    if (Accessible* focused = FocusedIn(window)) FocusChanged(*focused);
}

void BridgeSink::WindowDeactivated(Accessible& window) {
    if (gone_ || !IsWindow(window)) return;
    AtkObject* peer = PeerOf(window);
    atk_object_notify_state_change(peer, ATK_STATE_ACTIVE, FALSE);
    g_signal_emit_by_name(peer, "deactivate");
}

void BridgeSink::ChildAdded(Accessible& parent, int index, Accessible& child) {
    if (gone_) return;
    AtkObject* peer = PeerOf(child);
    g_signal_emit_by_name(PeerOf(parent), "children-changed::add", index, peer);
    // The child's peer is made first so that it can travel with the parent's add signal.
    if (IsWindow(child)) g_signal_emit_by_name(peer, "create");
}

void BridgeSink::ChildRemoved(Accessible& parent, int index, Accessible& child) {
    // Without a bridge object no peer was ever made for the child, so nothing is sent, and PeerOf
    // is not called so that no peer is made for an object that is going.
    if (gone_ || !child.bridgeObject) return;
    AtkObject* peer = ATK_OBJECT(child.bridgeObject);
    // The destroy signal goes before the parent's remove signal, the reverse of the order in
    // ChildAdded.
    if (IsWindow(child)) g_signal_emit_by_name(peer, "destroy");
    g_signal_emit_by_name(PeerOf(parent), "children-changed::remove", index, peer);
}

void BridgeSink::Gone(Accessible& object) {
    // Only the root going stops the sink: later calls return early, and pending announcements are
    // dropped.
    if (&object == &root_) {
        gone_ = true;
        announcement_.Cut();
    }
    CutPeers(object);
}

bool BridgeSink::KeyEvent(const AccessibleKey& key) { return !gone_ && OfferKeyToListeners(key); }

// The active window; without a window manager to make one active, the last one opened.
void BridgeSink::Reannounce() {
    if (gone_) return;
    Accessible* chosen = nullptr;
    // With windows A and B showing and C hidden, B is chosen as the last one showing; if A is
    // Active, the loop stops at A.
    for (Accessible* window : root_.AccessibleChildren()) {
        const unsigned states = window->States();
        if (!(states & AccessibleState::Showing)) continue;
        if (!chosen || (states & AccessibleState::Active)) chosen = window;
        if (states & AccessibleState::Active) break;
    }
    // Nothing is said when no window is showing.
    if (chosen) WindowActivated(*chosen);
}

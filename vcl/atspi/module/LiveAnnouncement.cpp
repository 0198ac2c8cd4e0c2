/*
 * Gathers the live objects that change during one turn of the loop and, when the loop is next
 * idle, joins their texts into the name and text of this one notification object, whose peer then
 * comes into sight. Changed adds each object once and queues at most one idle callback; Announce
 * empties the queue; Cut drops both and the peer. The notification's parent is the window of the
 * first changed object, so its peer is cut and made again when that window differs.
 */
#include "LiveAnnouncement.h"

#include <algorithm>

#include "AtkPeers.h"

namespace {
// Climbs until the parent is the root: for entry, window, application it returns the window, and
// an object with no parent returns itself.
Accessible* WindowOf(Accessible& object) {
    Accessible* at = &object;
    while (at->AccessibleParent() && at->AccessibleParent()->AccessibleParent()) at = at->AccessibleParent();
    return at;
}
}  // namespace

LiveAnnouncement::~LiveAnnouncement() { Cut(); }

unsigned LiveAnnouncement::States() const {
    unsigned states = AccessibleState::Enabled;
    if (showing_) states |= AccessibleState::Visible | AccessibleState::Showing;
    return states;
}

void LiveAnnouncement::Changed(Accessible& live) {
    // An object that changes twice in one turn appears once, in the order it was first seen.
    if (std::find(changed_.begin(), changed_.end(), &live) == changed_.end()) changed_.push_back(&live);
    if (!pending_) pending_ = g_idle_add(Announce, this);
}

void LiveAnnouncement::Cut() {
    if (pending_) g_source_remove(pending_);
    pending_ = 0;
    changed_.clear();
    CutPeers(*this);
}

gboolean LiveAnnouncement::Announce(gpointer data) {
    auto& self = *static_cast<LiveAnnouncement*>(data);
    // Cleared first, because returning G_SOURCE_REMOVE ends this source, so the next Changed must
    // add a new one.
    self.pending_ = 0;
    std::string text;
    for (Accessible* live : self.changed_) {
        const std::string value = live->AccessibleText();
        if (value.empty()) continue;
        if (!text.empty()) text += "; ";
        if (const Accessible* label = live->LabelledBy()) text += label->AccessibleName() + " ";
        text += value;
    }
    Accessible* window = self.changed_.empty() ? nullptr : WindowOf(*self.changed_.front());
    self.changed_.clear();
    if (text.empty() || !window) return G_SOURCE_REMOVE;
    if (window != self.window_) CutPeers(self);  // its peer's parent is the window it stood in
    self.window_ = window;
    AtkObject* peer = PeerOf(self);
    // The showing notification is hidden before it is shown again, so the new text comes into
    // sight as a fresh change.
    if (self.showing_) atk_object_notify_state_change(peer, ATK_STATE_SHOWING, FALSE);
    self.text_ = text;
    self.showing_ = true;
    g_object_notify(G_OBJECT(peer), "accessible-name");
    atk_object_notify_state_change(peer, ATK_STATE_SHOWING, TRUE);
    return G_SOURCE_REMOVE;
}

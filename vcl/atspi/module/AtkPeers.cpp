/*
 * Gives each Accessible an ATK peer, a GObject whose instance keeps a pointer back to the object.
 * A base type carries the AtkObject callbacks, and one subtype per kind of object adds the ATK
 * interfaces that kind offers. PeerType picks the subtype by role. PeerOf creates a peer on first
 * request, caches it in the object's bridgeObject and links it to its parent's peer. CutPeers
 * walks a subtree, clears each peer's pointer and drops the cached reference. After that, every
 * callback sees a null object and answers with its default, so a client still holding a peer reads
 * it as defunct.
 */
#include "AtkPeers.h"

#include "AtkInterfaces.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The GObject boilerplate below is GLib's own idiom: C structs whose first member is the parent.
namespace {
// The AtkObject comes first so that a QuarvelPeer pointer and its AtkObject pointer can be cast
// into each other. object is null until PeerOf sets it and again after CutPeers.
struct QuarvelPeer {
    AtkObject parent;
    Accessible* object;
    gchar* name;  // the last name and description handed out, which ATK's callers do not free
    gchar* description;
};
struct QuarvelPeerClass {
    AtkObjectClass parent;
};

// Unchecked cast: peer must be a QuarvelPeer or one of its subtypes.
Accessible* Of(gpointer peer) { return static_cast<QuarvelPeer*>(peer)->object; }

// Frees the previous string and keeps a copy, so the returned pointer stays valid until the next
// call on the same slot or until finalization.
const gchar* Kept(gchar*& slot, const std::string& value) {
    g_free(slot);
    slot = g_strdup(value.c_str());
    return slot;
}
}  // namespace

extern "C" {
// Nothing to set up here: GObject zero-fills the instance, and PeerOf fills in object after
// g_object_new.
static void quarvel_peer_init(QuarvelPeer*) {}
// Declared ahead because G_DEFINE_TYPE refers to it. It is defined below, after the callbacks it
// installs.
static void quarvel_peer_class_init(QuarvelPeerClass* peerClass);
// Defines quarvel_peer_get_type and quarvel_peer_parent_class, which Finalize and DefinePeerType
// use.
G_DEFINE_TYPE(QuarvelPeer, quarvel_peer, ATK_TYPE_OBJECT)
}

namespace {
// Frees both kept strings, then chains to the parent class so ATK's own teardown still runs.
void Finalize(GObject* peer) {
    g_free(static_cast<QuarvelPeer*>(static_cast<gpointer>(peer))->name);
    g_free(static_cast<QuarvelPeer*>(static_cast<gpointer>(peer))->description);
    G_OBJECT_CLASS(quarvel_peer_parent_class)->finalize(peer);
}

const gchar* Name(AtkObject* peer) {
    Accessible* object = Of(peer);
    if (!object) return nullptr;
    return Kept(static_cast<QuarvelPeer*>(static_cast<gpointer>(peer))->name, object->AccessibleName());
}

const gchar* Description(AtkObject* peer) {
    Accessible* object = Of(peer);
    if (!object) return nullptr;
    return Kept(static_cast<QuarvelPeer*>(static_cast<gpointer>(peer))->description, object->AccessibleDescription());
}

gint ChildCount(AtkObject* peer) {
    Accessible* object = Of(peer);
    return object ? static_cast<gint>(object->AccessibleChildren().size()) : 0;
}

// A client may ask for any index.
AtkObject* RefChild(AtkObject* peer, gint index) {
    // The peer comes from PeerOf, created on demand. Its cached reference belongs to bridgeObject,
    // so the extra g_object_ref is the one the caller receives.
    Accessible* object = Of(peer);
    if (!object || index < 0) return nullptr;
    const std::vector<Accessible*> children = object->AccessibleChildren();
    if (static_cast<std::size_t>(index) >= children.size()) return nullptr;
    return ATK_OBJECT(g_object_ref(PeerOf(*children[static_cast<std::size_t>(index)])));
}

// Linear search over the parent's children. It returns -1 when there is no parent or the object is
// not among them.
gint IndexInParent(AtkObject* peer) {
    Accessible* object = Of(peer);
    Accessible* parent = object ? object->AccessibleParent() : nullptr;
    if (!parent) return -1;
    const std::vector<Accessible*> siblings = parent->AccessibleChildren();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == object) return static_cast<gint>(i);
    return -1;
}

// A role with no case here maps to ATK_ROLE_UNKNOWN.
AtkRole RoleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Application: return ATK_ROLE_APPLICATION;
    case AccessibleRole::Frame: return ATK_ROLE_FRAME;
    case AccessibleRole::Alert: return ATK_ROLE_ALERT;
    case AccessibleRole::MenuBar: return ATK_ROLE_MENU_BAR;
    case AccessibleRole::Menu: return ATK_ROLE_MENU;
    case AccessibleRole::MenuItem: return ATK_ROLE_MENU_ITEM;
    case AccessibleRole::Entry: return ATK_ROLE_ENTRY;
    case AccessibleRole::Label: return ATK_ROLE_LABEL;
    case AccessibleRole::Notification: return ATK_ROLE_NOTIFICATION;
    case AccessibleRole::Image: return ATK_ROLE_IMAGE;
    case AccessibleRole::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case AccessibleRole::ToolTip: return ATK_ROLE_TOOL_TIP;
    }
    return ATK_ROLE_UNKNOWN;
}

// A cut peer reports ATK_ROLE_INVALID.
AtkRole Role(AtkObject* peer) {
    Accessible* object = Of(peer);
    return object ? RoleOf(object->Role()) : ATK_ROLE_INVALID;
}

// A cut peer reports only DEFUNCT.
AtkStateSet* States(AtkObject* peer) {
    AtkStateSet* set = atk_state_set_new();
    Accessible* object = Of(peer);
    if (!object) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    // Each bit is tested on its own, so one bit can add several ATK states: Enabled yields both
    // ENABLED and SENSITIVE.
    static const std::pair<unsigned, AtkStateType> states[] = {
        {AccessibleState::Enabled, ATK_STATE_ENABLED},       {AccessibleState::Enabled, ATK_STATE_SENSITIVE},
        {AccessibleState::Visible, ATK_STATE_VISIBLE},       {AccessibleState::Showing, ATK_STATE_SHOWING},
        {AccessibleState::Focusable, ATK_STATE_FOCUSABLE},   {AccessibleState::Focused, ATK_STATE_FOCUSED},
        {AccessibleState::Editable, ATK_STATE_EDITABLE},     {AccessibleState::SingleLine, ATK_STATE_SINGLE_LINE},
        {AccessibleState::Active, ATK_STATE_ACTIVE},         {AccessibleState::Selected, ATK_STATE_SELECTED},
        {AccessibleState::Expandable, ATK_STATE_EXPANDABLE}, {AccessibleState::Expanded, ATK_STATE_EXPANDED},
        {AccessibleState::Selectable, ATK_STATE_SELECTABLE}};
    const unsigned has = object->States();
    for (const auto& [bit, state] : states)
        if (has & bit) atk_state_set_add_state(set, state);
    return set;
}

// Only labelled-by is reported. PeerOf may create the label's peer here.
AtkRelationSet* Relations(AtkObject* peer) {
    AtkRelationSet* set = atk_relation_set_new();
    Accessible* object = Of(peer);
    if (Accessible* label = object ? object->LabelledBy() : nullptr)
        atk_relation_set_add_relation_by_type(set, ATK_RELATION_LABELLED_BY, PeerOf(*label));
    return set;
}

// Allocated with GLib so the caller can free the list and each name and value with GLib.
AtkAttribute* Attribute(const char* name, const char* value) {
    auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup(name);
    attribute->value = g_strdup(value);
    return attribute;
}

// A live region says so as web pages do; the caller frees the list.
AtkAttributeSet* Attributes(AtkObject* peer) {
    Accessible* object = Of(peer);
    AtkAttributeSet* set = nullptr;
    if (object && object->Live()) {
        set = g_slist_prepend(set, Attribute("container-live", "polite"));
        // Prepending leaves "live" first and "container-live" second.
        set = g_slist_prepend(set, Attribute("live", "polite"));
    }
    return set;
}
}  // namespace

// Installs the callbacks on the base class. Every peer subtype inherits them because
// DefinePeerType gives subtypes no class init of their own.
static void quarvel_peer_class_init(QuarvelPeerClass* peerClass) {
    G_OBJECT_CLASS(peerClass)->finalize = Finalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(peerClass);
    atk->get_name = Name;
    atk->get_description = Description;
    atk->get_n_children = ChildCount;
    atk->ref_child = RefChild;
    atk->get_index_in_parent = IndexInParent;
    atk->get_role = Role;
    atk->ref_state_set = States;
    atk->ref_relation_set = Relations;
    atk->get_attributes = Attributes;
}

namespace {
struct Interface {
    GType type;
    GInterfaceInitFunc init;
};

// A capture-less lambda converts to the plain function pointer GObject expects and forwards the
// untyped iface to the typed Init.
template <class Iface, void (*Init)(Iface*)>
Interface Implements(GType type) {
    return {type, [](gpointer iface, gpointer) { Init(static_cast<Iface*>(iface)); }};
}

// A kind of peer: the base type with the interfaces of one kind of object.
GType DefinePeerType(const char* name, std::initializer_list<Interface> interfaces) {
    // Each subtype reuses the base class and instance sizes and adds no init functions, so it
    // differs from the base only in its interfaces.
    const GType type = g_type_register_static_simple(
        quarvel_peer_get_type(), name, sizeof(QuarvelPeerClass), nullptr, sizeof(QuarvelPeer), nullptr, GTypeFlags{});
    for (const Interface& i : interfaces) {
        const GInterfaceInfo info{i.init, nullptr, nullptr};
        g_type_add_interface_static(type, i.type, &info);
    }
    return type;
}

// The function-local statics register each subtype once, on the first call, whatever role that
// call asks for.
GType PeerType(AccessibleRole role) {
    const Interface component = Implements<AtkComponentIface, ComponentInit>(ATK_TYPE_COMPONENT);
    const Interface text = Implements<AtkTextIface, TextInit>(ATK_TYPE_TEXT);
    static const GType window =
        DefinePeerType("QuarvelWindowPeer", {component, Implements<AtkWindowIface, WindowInit>(ATK_TYPE_WINDOW)});
    static const GType box = DefinePeerType("QuarvelBoxPeer", {component});
    static const GType label = DefinePeerType("QuarvelLabelPeer", {component, text});
    static const GType entry =
        DefinePeerType("QuarvelEntryPeer",
                       {component, text, Implements<AtkEditableTextIface, EditableTextInit>(ATK_TYPE_EDITABLE_TEXT)});
    static const GType button =
        DefinePeerType("QuarvelButtonPeer", {component, Implements<AtkActionIface, ActionInit>(ATK_TYPE_ACTION)});
    static const GType image =
        DefinePeerType("QuarvelImagePeer", {component, Implements<AtkImageIface, ImageInit>(ATK_TYPE_IMAGE)});
    switch (role) {
    // The application gets the base type, with no interfaces.
    case AccessibleRole::Application: return quarvel_peer_get_type();
    case AccessibleRole::Frame:
    case AccessibleRole::Alert: return window;
    case AccessibleRole::MenuBar: return box;
    case AccessibleRole::Label:
    case AccessibleRole::Notification:
    case AccessibleRole::ToolTip: return label;
    case AccessibleRole::Entry: return entry;
    case AccessibleRole::Menu:
    case AccessibleRole::MenuItem:
    case AccessibleRole::PushButton: return button;
    case AccessibleRole::Image: return image;
    }
    return quarvel_peer_get_type();
}
}  // namespace
// Returns the cached peer when there is one, without adding a reference. A new peer's one
// reference is held by bridgeObject until CutPeers. Linking to the parent recurses up the tree, so
// asking for a deep object also creates peers for any ancestors that lack one.
AtkObject* PeerOf(Accessible& object) {
    if (object.bridgeObject) return ATK_OBJECT(object.bridgeObject);
    AtkObject* peer = ATK_OBJECT(g_object_new(PeerType(object.Role()), nullptr));
    static_cast<QuarvelPeer*>(static_cast<gpointer>(peer))->object = &object;
    object.bridgeObject = peer;
    peer->role = RoleOf(object.Role());
    if (Accessible* parent = object.AccessibleParent()) atk_object_set_parent(peer, PeerOf(*parent));
    return peer;
}

// Gives the interface callbacks access to a peer's object; it is null once CutPeers has run.
Accessible* ObjectOf(gpointer peer) { return Of(peer); }

// Children go first, so the whole subtree is cut. The pointer is cleared before notifying, so any
// handler that queries the peer already sees it as defunct. The unref comes last so the peer is
// still alive while the notification runs. Clients that hold their own references keep a peer that
// answers with defaults.
void CutPeers(Accessible& object) {
    for (Accessible* child : object.AccessibleChildren()) CutPeers(*child);
    if (!object.bridgeObject) return;
    AtkObject* peer = ATK_OBJECT(object.bridgeObject);
    static_cast<QuarvelPeer*>(static_cast<gpointer>(peer))->object = nullptr;
    object.bridgeObject = nullptr;
    atk_object_notify_state_change(peer, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(peer);
}

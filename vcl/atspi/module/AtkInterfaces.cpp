#include "AtkInterfaces.h"

#include <string>
#include <vector>

#include "AtkPeers.h"

namespace {
void Extents(AtkComponent* peer, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates) {
    Accessible* object = ObjectOf(peer);
    AccessibleRect r = object ? object->ScreenExtents() : AccessibleRect{-1, -1, -1, -1};
    if (object && coordinates != ATK_XY_SCREEN) {
        // Relative to the window, or to the parent.
        Accessible* origin = object->AccessibleParent();
        if (coordinates == ATK_XY_WINDOW)
            for (origin = object; origin->AccessibleParent() && origin->AccessibleParent()->AccessibleParent();)
                origin = origin->AccessibleParent();
        if (origin) {
            const AccessibleRect o = origin->ScreenExtents();
            r.x -= o.x;
            r.y -= o.y;
        }
    }
    if (x) *x = r.x;
    if (y) *y = r.y;
    if (width) *width = r.w;
    if (height) *height = r.h;
}

std::string TextOf(gpointer peer) {
    Accessible* object = ObjectOf(peer);
    return object ? object->AccessibleText() : std::string();
}

// Offsets count characters; a client's offsets out of range are brought into it.
gchar* Slice(const std::string& text, gint start, gint end) {
    const auto length = static_cast<gint>(g_utf8_strlen(text.c_str(), -1));
    start = CLAMP(start, 0, length);
    if (end < 0 || end > length) end = length;
    if (end < start) end = start;
    return g_utf8_substring(text.c_str(), start, end);
}

gchar* GetText(AtkText* peer, gint start, gint end) { return Slice(TextOf(peer), start, end); }

gint CharacterCount(AtkText* peer) { return static_cast<gint>(g_utf8_strlen(TextOf(peer).c_str(), -1)); }

gint CaretOffset(AtkText* peer) {
    Accessible* object = ObjectOf(peer);
    return object ? object->Caret() : 0;
}

gunichar CharacterAt(AtkText* peer, gint offset) {
    gchar* character = Slice(TextOf(peer), offset, offset + 1);
    const gunichar c = *character ? g_utf8_get_char(character) : 0;
    g_free(character);
    return c;
}

// The text is one line: a character is itself, every larger unit is the whole line.
gchar* StringAt(AtkText* peer, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    const std::string text = TextOf(peer);
    const auto length = static_cast<gint>(g_utf8_strlen(text.c_str(), -1));
    offset = CLAMP(offset, 0, length);
    gint from = 0, to = length;
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) from = offset, to = offset < length ? offset + 1 : offset;
    if (start) *start = from;
    if (end) *end = to;
    return Slice(text, from, to);
}

// The older call, which screen readers still use to read the line at the caret: ATK does not fall
// back on get_string_at_offset for it.
gchar* TextAtOffset(AtkText* peer, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    const AtkTextGranularity granularity =
        boundary == ATK_TEXT_BOUNDARY_CHAR ? ATK_TEXT_GRANULARITY_CHAR : ATK_TEXT_GRANULARITY_LINE;
    return StringAt(peer, offset, granularity, start, end);
}

// The whole text is one run of the same attributes: a reader that splits a line into runs (by
// language, say) gets one run, where no answer would leave it nothing to speak.
AtkAttributeSet* RunAttributes(AtkText* peer, gint, gint* start, gint* end) {
    if (start) *start = 0;
    if (end) *end = CharacterCount(peer);
    return nullptr;
}

gint SelectionCount(AtkText*) { return 0; }

void SetTextContents(AtkEditableText* peer, const gchar* text) {
    Accessible* object = ObjectOf(peer);
    if (object && text && g_utf8_validate(text, -1, nullptr)) object->RequestText(text);
}

gint ActionCount(AtkAction* peer) {
    Accessible* object = ObjectOf(peer);
    return object ? static_cast<gint>(object->ActionNames().size()) : 0;
}

// ATK keeps the returned name: each object's names are kept with the type, which lives for good.
const gchar* ActionName(AtkAction* peer, gint index) {
    Accessible* object = ObjectOf(peer);
    if (!object || index < 0) return nullptr;
    const std::vector<std::string> names = object->ActionNames();
    if (static_cast<std::size_t>(index) >= names.size()) return nullptr;
    return g_intern_string(names[static_cast<std::size_t>(index)].c_str());
}

gboolean DoAction(AtkAction* peer, gint index) {
    Accessible* object = ObjectOf(peer);
    return object && object->RequestAction(index);
}

const gchar* ImageDescription(AtkImage* peer) { return atk_object_get_description(ATK_OBJECT(peer)); }

void ImageSize(AtkImage* peer, gint* width, gint* height) {
    Accessible* object = ObjectOf(peer);
    const AccessibleRect r = object ? object->ScreenExtents() : AccessibleRect{-1, -1, -1, -1};
    if (width) *width = r.w;
    if (height) *height = r.h;
}
}  // namespace

void ComponentInit(AtkComponentIface* iface) { iface->get_extents = Extents; }

void TextInit(AtkTextIface* iface) {
    iface->get_text = GetText;
    iface->get_character_count = CharacterCount;
    iface->get_caret_offset = CaretOffset;
    iface->get_character_at_offset = CharacterAt;
    iface->get_string_at_offset = StringAt;
    iface->get_text_at_offset = TextAtOffset;
    iface->get_run_attributes = RunAttributes;
    iface->get_n_selections = SelectionCount;
}

void EditableTextInit(AtkEditableTextIface* iface) { iface->set_text_contents = SetTextContents; }

void ActionInit(AtkActionIface* iface) {
    iface->get_n_actions = ActionCount;
    iface->get_name = ActionName;
    iface->get_localized_name = ActionName;
    iface->do_action = DoAction;
}

void ImageInit(AtkImageIface* iface) {
    iface->get_image_description = ImageDescription;
    iface->get_image_size = ImageSize;
}

void WindowInit(AtkWindowIface*) {}  // a window has signals only

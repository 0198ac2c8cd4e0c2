#include "AtkInterfaces.h"

#include <string>
#include <vector>

#include "AtkPeers.h"

namespace {
// A rectangle of the screen as the caller asked for it: on the screen, in the object's window, or
// in its parent.
AccessibleRect InCoordinates(Accessible& object, AccessibleRect r, AtkCoordType coordinates) {
    if (coordinates == ATK_XY_SCREEN) return r;
    Accessible* origin = object.AccessibleParent();
    if (coordinates == ATK_XY_WINDOW)
        for (origin = &object; origin->AccessibleParent() && origin->AccessibleParent()->AccessibleParent();)
            origin = origin->AccessibleParent();
    if (origin) {
        const AccessibleRect o = origin->ScreenExtents();
        r.x -= o.x;
        r.y -= o.y;
    }
    return r;
}

void Put(const AccessibleRect& r, gint* x, gint* y, gint* width, gint* height) {
    if (x) *x = r.x;
    if (y) *y = r.y;
    if (width) *width = r.w;
    if (height) *height = r.h;
}

void Extents(AtkComponent* peer, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates) {
    Accessible* object = ObjectOf(peer);
    Put(object ? InCoordinates(*object, object->ScreenExtents(), coordinates) : AccessibleRect{-1, -1, -1, -1}, x, y,
        width, height);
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

// One run at most is selected.
gint SelectionCount(AtkText* peer) {
    Accessible* object = ObjectOf(peer);
    return object && !object->Selection().Empty() ? 1 : 0;
}

gchar* SelectedText(AtkText* peer, gint index, gint* start, gint* end) {
    Accessible* object = ObjectOf(peer);
    const AccessibleRange selected = object && index == 0 ? object->Selection() : AccessibleRange{};
    if (start) *start = selected.start;
    if (end) *end = selected.end;
    return selected.Empty() ? nullptr : Slice(object->AccessibleText(), selected.start, selected.end);
}

// A client's offsets out of range are brought into it: past the end, and where the text is not
// drawn, a character has no extents.
AccessibleRect RunExtents(Accessible& object, gint start, gint end, AtkCoordType coordinates) {
    const auto length = static_cast<gint>(g_utf8_strlen(object.AccessibleText().c_str(), -1));
    start = CLAMP(start, 0, length);
    end = CLAMP(end, start, length);
    const AccessibleRect drawn = start < end ? object.TextExtents({start, end}) : AccessibleRect{};
    return drawn == AccessibleRect{} ? AccessibleRect{-1, -1, 0, 0} : InCoordinates(object, drawn, coordinates);
}

void CharacterExtents(AtkText* peer, gint offset, gint* x, gint* y, gint* width, gint* height,
                      AtkCoordType coordinates) {
    Accessible* object = ObjectOf(peer);
    const gint end = offset < G_MAXINT ? offset + 1 : offset;
    Put(object && offset >= 0 ? RunExtents(*object, offset, end, coordinates) : AccessibleRect{-1, -1, 0, 0}, x, y,
        width, height);
}

void RangeExtents(AtkText* peer, gint start, gint end, AtkCoordType coordinates, AtkTextRectangle* rectangle) {
    Accessible* object = ObjectOf(peer);
    if (!rectangle) return;
    const AccessibleRect r = object ? RunExtents(*object, start, end, coordinates) : AccessibleRect{-1, -1, 0, 0};
    *rectangle = {r.x, r.y, r.w, r.h};
}

gint OffsetAtPoint(AtkText* peer, gint x, gint y, AtkCoordType coordinates) {
    Accessible* object = ObjectOf(peer);
    if (!object) return -1;
    // The point on the screen: the caller's origin added back.
    const AccessibleRect origin = InCoordinates(*object, {}, coordinates);
    return object->CharacterAt(x - origin.x, y - origin.y);
}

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
    iface->get_selection = SelectedText;
    iface->get_character_extents = CharacterExtents;
    iface->get_range_extents = RangeExtents;
    iface->get_offset_at_point = OffsetAtPoint;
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

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One replacement in a text: at byte `at`, `removed` gave way to `inserted`.
struct TextEdit {
    std::size_t at = 0;
    std::string removed;
    std::string inserted;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The replacement that turned `before`, whose selection was [selStart, selEnd), into `after`, with
// the caret at `caretAfter`; none where the text is the same. An entry box replaces its selection,
// or the characters next to the caret, and leaves the caret after what it put in: that places the
// change exactly even where the text repeats itself ("00" with one of its zeros deleted). A change
// made otherwise is taken as the least replacement that explains it. FLTK's Fl_Input_ records each
// change for its own undo as well, but keeps the record to itself: EditUndo learns the change here.
// The least replacement that turns `before` into `after`, its ends moved out to whole UTF-8
// characters.
TextEdit LeastReplacement(std::string_view before, std::string_view after);

std::optional<TextEdit> ChangeBetween(std::string_view before, std::size_t selStart, std::size_t selEnd,
                                      std::string_view after, std::size_t caretAfter);

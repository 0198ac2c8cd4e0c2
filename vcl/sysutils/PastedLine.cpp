/*
 * Keeps the first line of pasted text, stepping through it one UTF-8 sequence at a time and
 * dropping invalid bytes and controls before they count toward the limit.
 */
#include "PastedLine.h"

#include "Utf8.h"

namespace {
// Gets one whole valid sequence, so a C2 lead always has its second byte.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead < 0x20 || lead == 0x7F) return true;
    // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}
}  // namespace

std::string PastedLine(std::string_view text, std::size_t maxCharacters) {
    text = text.substr(0, text.find_first_of("\r\n"));
    std::string line;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && count < maxCharacters;) {
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        // An invalid byte is dropped alone and counts for nothing.
        if (length == 0) {
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        at += length;
        if (IsControl(character)) continue;
        line += character;
        ++count;
    }
    return line;
}

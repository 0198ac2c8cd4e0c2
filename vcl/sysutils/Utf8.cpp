/*
 * Validates, writes and shortens UTF-8. Utf8SequenceLength checks the one sequence at the start of
 * a view and returns 0 for anything invalid or cut off. Abbreviated steps through a text with it
 * to count characters, and AppendUtf8 encodes a code point.
 */
#include "Utf8.h"

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) return 1;

    // The second byte's allowed range is narrower after some lead bytes: that is what rules out
    // overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead == 0xE0) {
        length = 3;
        // A lower second byte would be overlong: E0 9F BF is U+07FF, which fits in two bytes.
        low = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        length = 3;
    } else if (lead == 0xED) {
        length = 3;
        // ED A0 to ED BF would be the surrogates U+D800 to U+DFFF.
        high = 0x9F;
    } else if (lead == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        length = 4;
    } else if (lead == 0xF4) {
        length = 4;
        // F4 90 and above lie past U+10FFFF.
        high = 0x8F;
    } else {
        // Continuation bytes 80 to BF, C0, C1 and F5 to FF start no sequence.
        return 0;
    }

    // A sequence cut off by the end of the view counts as invalid.
    if (text.size() < length) return 0;
    if (byteAt(1) < low || byteAt(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byteAt(i) < 0x80 || byteAt(i) > 0xBF) return 0;
    }
    return length;
}

// The range of the code point picks the byte count: U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string Abbreviated(std::string_view text, std::size_t maxCharacters) {
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size(); ++count) {
        // The ellipsis goes on only where text remains after maxCharacters characters; an invalid
        // byte counts as one character.
        if (count == maxCharacters) return std::string(text.substr(0, end)) + "…";
        const std::size_t length = Utf8SequenceLength(text.substr(end));
        end += length == 0 ? 1 : length;
    }
    return std::string(text);
}

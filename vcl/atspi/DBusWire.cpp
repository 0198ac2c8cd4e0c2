/*
 * Builds and reads little-endian D-Bus messages in memory. Writer appends values with the padding
 * each type needs, and MethodCall uses it to lay out the fixed header and the header fields before
 * the body. MessageLength sizes the next message from its fixed header alone, so a stream reader
 * can wait for that many bytes. Parse then takes exactly those bytes, walks the header fields for
 * the reply serial, member and signature, and keeps the body for VariantBoolean or StringArgument
 * to decode.
 */
#include "DBusWire.h"

namespace dbus {
namespace {

// The header fields the watch writes or reads.
constexpr std::uint8_t kPath = 1, kInterface = 2, kMember = 3, kReplySerial = 5, kDestination = 6, kSignature = 8;
// The header flag that tells the bus not to start a service to receive the call.
constexpr std::uint8_t kNoAutoStart = 2;
constexpr std::uint8_t kProtocolVersion = 1;
// Byte order, type, flags and version, then three 32-bit values: the body length at offset 4, the
// serial at 8 and the header fields' array length at 12.
constexpr std::size_t kFixedHeader = 16;

// Rounds up to a multiple of alignment: Aligned(13, 8) is 16, and Aligned(16, 8) stays 16.
std::size_t Aligned(std::size_t at, std::size_t alignment) { return (at + alignment - 1) / alignment * alignment; }

// The caller must have checked that four bytes lie at `at`.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// Reads the header fields of `message` (their array ends at `end`) into `into`; false when one is
// malformed or runs past the end.
bool ReadHeaderFields(std::string_view message, std::size_t end, Message& into) {
    // Each field is a struct and starts on an 8-byte boundary. The loop stops when the next
    // boundary reaches end, so padding after the last field is never read as a field.
    for (std::size_t p = kFixedHeader; (p = Aligned(p, 8)) < end;) {
        // (code, variant): the code, then the variant's signature of one type
        if (p + 4 > end || message[p + 1] != 1 || message[p + 3] != '\0') return false;
        const auto code = static_cast<std::uint8_t>(message[p]);
        const char kind = message[p + 2];
        p += 4;
        if (kind == 'u') {
            p = Aligned(p, 4);
            if (p + 4 > end) return false;
            if (code == kReplySerial) into.replySerial = ReadU32(message, p);
            p += 4;
        } else if (kind == 's' || kind == 'o') {
            p = Aligned(p, 4);
            if (p + 4 > end) return false;
            const std::size_t length = ReadU32(message, p);
            // The string and its nul must both lie before end. With end at p + 10, a length up to
            // 5 fits, with its nul at p + 9.
            if (length >= end - p - 4 || message[p + 4 + length] != '\0') return false;
            if (code == kMember) into.member = message.substr(p + 4, length);
            p += 4 + length + 1;
        } else if (kind == 'g') {
            // A signature's length is a single byte, with no alignment.
            if (p + 1 > end) return false;
            const std::size_t length = static_cast<std::uint8_t>(message[p]);
            if (length >= end - p - 1 || message[p + 1 + length] != '\0') return false;
            if (code == kSignature) into.signature = message.substr(p + 1, length);
            p += 1 + length + 1;
        } else {
            return false;  // no header field has another type
        }
    }
    return true;
}

}  // namespace

void Writer::Byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }

void Writer::U32(std::uint32_t value) {
    Pad(4);
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Writer::String(std::string_view value) {
    U32(static_cast<std::uint32_t>(value.size()));
    bytes_ += value;
    bytes_ += '\0';
}

void Writer::Signature(std::string_view value) {
    Byte(static_cast<std::uint8_t>(value.size()));
    bytes_ += value;
    bytes_ += '\0';
}

void Writer::Pad(std::size_t alignment) { bytes_.resize(Aligned(bytes_.size(), alignment), '\0'); }

std::string Strings(std::initializer_list<std::string_view> values) {
    Writer writer;
    for (const std::string_view value : values) writer.String(value);
    return writer.Bytes();
}

std::string MethodCall(std::uint32_t serial, const Call& call) {
    Writer w;
    w.Byte('l');
    w.Byte(static_cast<std::uint8_t>(MessageType::MethodCall));
    w.Byte(kNoAutoStart);
    w.Byte(kProtocolVersion);
    w.U32(static_cast<std::uint32_t>(call.body.size()));
    w.U32(serial);
    w.U32(0);  // the header fields' length, written once they are
    // Each field is padded to 8, then holds its code, the variant's one-letter signature and the
    // value. An object path is marshalled like a string.
    const auto field = [&w](std::uint8_t code, const char* type, std::string_view value) {
        w.Pad(8);
        w.Byte(code);
        w.Signature(type);
        if (*type == 'g')
            w.Signature(value);
        else
            w.String(value);
    };
    field(kPath, "o", call.path);
    if (!call.interface.empty()) field(kInterface, "s", call.interface);
    field(kMember, "s", call.member);
    field(kDestination, "s", call.destination);
    if (!call.signature.empty()) field(kSignature, "g", call.signature);
    std::string bytes = w.Bytes();
    // The array length runs from the end of the fixed header to the end of the last field, without
    // the padding added after it.
    const auto length = static_cast<std::uint32_t>(bytes.size() - kFixedHeader);
    for (std::size_t i = 0; i < 4; ++i) bytes[12 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    // The body starts on an 8-byte boundary, which is where Parse looks for it.
    bytes.resize(Aligned(bytes.size(), 8), '\0');
    return bytes += call.body;
}

std::optional<std::size_t> MessageLength(std::string_view stream) {
    if (stream.size() < kFixedHeader) return 0;
    if (stream[0] != 'l' || stream[3] != kProtocolVersion) return std::nullopt;
    const std::size_t body = ReadU32(stream, 4), fields = ReadU32(stream, 12);
    // Each part is capped before the sum, so the total cannot wrap. For example, fields 45 and
    // body 8 give Aligned(61, 8) + 8 = 72.
    if (body > kMaxMessage || fields > kMaxMessage) return std::nullopt;
    const std::size_t total = Aligned(kFixedHeader + fields, 8) + body;
    if (total > kMaxMessage) return std::nullopt;
    return total;
}

std::optional<Message> Parse(std::string_view message) {
    const std::optional<std::size_t> length = MessageLength(message);
    // Zero means fewer than 16 bytes. The view must be exactly one message as MessageLength
    // measures it, which keeps fieldsEnd and the body inside it.
    if (!length || *length == 0 || *length != message.size()) return std::nullopt;
    const auto type = static_cast<std::uint8_t>(message[1]);
    if (type < 1 || type > 4) return std::nullopt;
    Message parsed;
    parsed.type = static_cast<MessageType>(type);
    const std::size_t fieldsEnd = kFixedHeader + ReadU32(message, 12);
    if (!ReadHeaderFields(message, fieldsEnd, parsed)) return std::nullopt;
    parsed.body = message.substr(Aligned(fieldsEnd, 8));
    return parsed;
}

std::optional<bool> VariantBoolean(const Message& message) {
    const std::string& body = message.body;
    // the variant's signature "b", padding, then the boolean as a 32-bit 0 or 1
    if (message.signature != "v" || body.size() != 8 || body.compare(0, 3, std::string_view("\1b\0", 3)) != 0)
        return std::nullopt;
    const std::uint32_t value = ReadU32(body, 4);
    if (value > 1) return std::nullopt;
    return value == 1;
}

std::optional<std::string> StringArgument(const Message& message) {
    const std::string& body = message.body;
    if (message.signature != "s" || body.size() < 5) return std::nullopt;
    const std::size_t length = ReadU32(body, 0);
    // A one-string body is the length, the bytes and a nul, so its size is length + 5.
    if (length != body.size() - 5 || body.back() != '\0') return std::nullopt;
    return body.substr(4, length);
}

}  // namespace dbus

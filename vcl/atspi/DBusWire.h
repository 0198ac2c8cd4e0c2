#pragma once

// D-Bus's wire format, as much of it as the accessibility switch's watch speaks: method calls
// written, messages cut from a stream and their headers read, the few bodies the watch asks for.
// Little-endian, the byte order of every machine the program is built for. Bytes only: no socket,
// no loop, no policy; what arrives from a bus is checked before it is read.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace dbus {

enum class MessageType : std::uint8_t { MethodCall = 1, MethodReturn = 2, Error = 3, Signal = 4 };

// The largest message the watch takes; nothing it asks for comes near.
constexpr std::size_t kMaxMessage = 1 << 20;

// Values marshalled one after another, each aligned as its type wants.
class Writer {
public:
    void Byte(std::uint8_t value);
    void U32(std::uint32_t value);
    void String(std::string_view value);
    void Signature(std::string_view value);
    // Zeros up to the next multiple of `alignment`.
    void Pad(std::size_t alignment);
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// A body of strings, as a call with the signature "s", "ss", ... carries it.
std::string Strings(std::initializer_list<std::string_view> values);

struct Call {
    std::string_view destination, path, interface, member;
    std::string_view signature;  // of the body; empty for none
    std::string_view body;
};

// A method call whose sending never starts a service (NO_AUTO_START).
std::string MethodCall(std::uint32_t serial, const Call& call);

// How many bytes the message at the start of `stream` takes, once so many have come; 0 while its
// fixed header is incomplete. None when the bytes cannot start a message the watch takes: another
// byte order or protocol version, or longer than kMaxMessage.
std::optional<std::size_t> MessageLength(std::string_view stream);

// What the watch reads of a message's header, and its body.
struct Message {
    MessageType type = MessageType::MethodCall;
    std::uint32_t replySerial = 0;  // 0 where the header has none
    std::string member, signature;
    std::string body;
};

// A whole message, as MessageLength cut it; none when its header is malformed or runs past it.
std::optional<Message> Parse(std::string_view message);

// The boolean in a body that is one variant ("v" holding "b"), as Properties.Get returns it.
std::optional<bool> VariantBoolean(const Message& message);
// The string in a body that is one string ("s").
std::optional<std::string> StringArgument(const Message& message);

}  // namespace dbus

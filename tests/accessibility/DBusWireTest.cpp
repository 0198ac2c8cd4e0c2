// D-Bus's wire format as the accessibility switch's watch writes and reads it. The messages read are
// byte for byte what GLib's GDBus (the library of the accessibility bus's launcher) writes; the calls
// written are read back by GLib's parser as the calls meant (Gio.DBusMessage.new_from_blob).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DBusWire.h"

namespace {

// Each pair of hex digits becomes one byte; the `i + 1 < hex.size()` bound drops a trailing odd
// digit. For example, "0a1f" gives the two bytes 0x0a and 0x1f. A pair that is not hex makes
// std::stoi throw, which fails the test rather than giving a wrong byte.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Replies and signals from GLib, as the launcher sends them.
// A method return to serial 5, from :1.3 to :1.7: the variant <true> (Properties.Get).
const std::string kTrue = Bytes(
    "6c020101080000000b0000003000000007017300040000003a312e330000000006017300040000003a312e37000000000801670001"
    "76000005017500050000000162000001000000");
// The same to serial 6: <false>.
const std::string kFalse = Bytes(
    "6c020101080000000c0000003000000007017300040000003a312e330000000006017300040000003a312e37000000000801670001"
    "76000005017500060000000162000000000000");
// To serial 7: the string 'unix:path=/run/user/1000/at-spi/bus_0' (GetAddress).
const std::string kAddress = Bytes(
    "6c0201012a0000000d0000003000000007017300040000003a312e330000000006017300040000003a312e37000000000801670001"
    "730000050175000700000025000000756e69783a706174683d2f72756e2f757365722f313030302f61742d7370692f6275735f3000");
// An error to serial 7: org.freedesktop.DBus.Error.ServiceUnknown, with its message.
const std::string kError = Bytes(
    "6c030101200000000e0000007800000007017300140000006f72672e667265656465736b746f702e44427573000000000401730029"
    "0000006f72672e667265656465736b746f702e444275732e4572726f722e53657276696365556e6b6e6f776e000000000000000601"
    "7300040000003a312e3700000000080167000173000005017500070000001b000000546865206e616d65206973206e6f7420616374"
    "6976617461626c6500");
// PropertiesChanged on /org/a11y/bus: ('org.a11y.Status', {'IsEnabled': <true>}, []).
const std::string kSignal = Bytes(
    "6c040101340000000f0000007a00000007017300040000003a312e330000000001016f000d0000002f6f72672f613131792f627573"
    "000000020173001f0000006f72672e667265656465736b746f702e444275732e50726f7065727469657300080167000873617b7376"
    "7d6173000000030173001100000050726f706572746965734368616e676564000000000000000f0000006f72672e613131792e5374"
    "617475730018000000090000004973456e61626c6564000162000000000100000000000000");
// To serial 8: the variant <'yes'>, a string where a boolean was asked for.
const std::string kStringVariant = Bytes(
    "6c0201010c000000100000003000000007017300040000003a312e330000000006017300040000003a312e37000000000801670001"
    "7600000501750008000000017300000300000079657300");

// The bytes from `from` on replaced by `with`.
std::string Patched(std::string message, std::size_t from, std::string_view with) {
    // replace(from, with.size(), with) overwrites exactly as many bytes as it puts in, so the
    // message keeps its length and every other offset stays where the cases count it. `message` is
    // taken by value, so the shared constants are never changed. Callers pass std::string_view
    // with an explicit length so that a patch can carry NUL bytes.
    return message.replace(from, with.size(), with);
}

// Each case compares the whole written message with GLib's bytes, so a difference in field order,
// padding or lengths fails the case, not only a wrong value.
TEST(DBusWire, MethodCallsAreWrittenAsTheBusReadsThem) {
    struct Case {
        const char* name;
        std::uint32_t serial;
        dbus::Call call;
        std::string bytes;
    };
    // The Get call's body comes from dbus::Strings, so this case also checks that Strings lays out
    // two strings as the "ss" signature expects.
    const std::string body = dbus::Strings({"org.a11y.Status", "IsEnabled"});
    const Case cases[] = {
        {"Hello: no interface's body, no signature",
         1,
         {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", "", ""},
         Bytes("6c01020100000000010000006d00000001016f00150000002f6f72672f667265656465736b746f702f4442757300000002"
               "017300140000006f72672e667265656465736b746f702e4442757300000000030173000500000048656c6c6f0000000601"
               "7300140000006f72672e667265656465736b746f702e4442757300000000")},
        {"Properties.Get with two strings",
         3,
         {"org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get", "ss", body},
         Bytes("6c01020122000000030000007000000001016f000d0000002f6f72672f613131792f627573000000020173001f0000006f72"
               "672e667265656465736b746f702e444275732e50726f706572746965730003017300030000004765740000000000060173"
               "000c0000006f72672e613131792e4275730000000008016700027373000f0000006f72672e613131792e53746174757300"
               "090000004973456e61626c656400")},
    };
    // Streaming c.name into the expectation labels any failure with its case, so one failing case
    // does not hide which one it was.
    for (const Case& c : cases) EXPECT_EQ(dbus::MethodCall(c.serial, c.call), c.bytes) << c.name;
}

// A round trip through this package's own writer and reader, with serial 9 and a one-string body.
TEST(DBusWire, ACallReadsBackAsWritten) {
    const std::string call =
        dbus::MethodCall(9, {"org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", "s", dbus::Strings({"x"})});
    // MessageLength must cover every byte written; otherwise a reader cutting messages off a
    // stream would split this call or run past it. ASSERT stops the test here because the later
    // lines depend on it.
    ASSERT_EQ(dbus::MessageLength(call), call.size());
    const std::optional<dbus::Message> read = dbus::Parse(call);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, dbus::MessageType::MethodCall);
    EXPECT_EQ(read->member, "GetAddress");
    EXPECT_EQ(read->signature, "s");
    EXPECT_EQ(dbus::StringArgument(*read), "x");
}

// MessageLength looks only at the start of the stream. It returns 0 while fewer than the 16
// fixed-header bytes have arrived, the full length once they have (even if the rest is still to
// come), and nullopt when the header cannot start an acceptable message.
TEST(DBusWire, TheLengthOfTheMessageAtTheStreamsStart) {
    // With two messages back to back, only the first one's length comes back, so a caller can take
    // that many bytes and read on from there.
    std::string twoMessages = kTrue + kSignal;
    struct Case {
        const char* name;
        std::string stream;
        std::optional<std::size_t> length;
    };
    const Case cases[] = {
        {"nothing yet", "", 0},
        {"the fixed header cut short", kTrue.substr(0, 15), 0},
        {"the fixed header whole, the rest to come", kTrue.substr(0, 16), kTrue.size()},
        {"a message", kTrue, kTrue.size()},
        {"the first of two", twoMessages, kTrue.size()},
        {"big-endian", Patched(kTrue, 0, "B"), std::nullopt},
        {"another protocol version", Patched(kTrue, 3, "\x02"), std::nullopt},
        {"a body longer than taken", Patched(kTrue, 4, std::string_view("\x01\x00\x10\x00", 4)), std::nullopt},
        {"header fields longer than taken", Patched(kTrue, 12, std::string_view("\x00\x00\x00\x01", 4)), std::nullopt},
        {"the longest taken", Patched(kTrue, 4, std::string_view("\xc0\xff\x0f\x00", 4)), dbus::kMaxMessage},
        {"one byte longer", Patched(kTrue, 4, std::string_view("\xc1\xff\x0f\x00", 4)), std::nullopt},
    };
    // The last two cases make dbus::kMaxMessage an inclusive limit: a message of exactly that
    // length is accepted, and one more byte is refused.
    for (const Case& c : cases) EXPECT_EQ(dbus::MessageLength(c.stream), c.length) << c.name;
}

// Every case checks both accessors, because each returns nullopt for a body that is not its kind.
// The signal's reply serial is expected to be 0, and the error's string argument is its message
// text.
TEST(DBusWire, HeadersAndBodiesAsGlibWritesThem) {
    struct Case {
        const char* name;
        std::string bytes;
        dbus::MessageType type;
        std::uint32_t replySerial;
        std::string member, signature;
        std::optional<bool> boolean;
        std::optional<std::string> string;
    };
    using enum dbus::MessageType;
    const Case cases[] = {
        {"true", kTrue, MethodReturn, 5, "", "v", true, std::nullopt},
        {"false", kFalse, MethodReturn, 6, "", "v", false, std::nullopt},
        {"an address", kAddress, MethodReturn, 7, "", "s", std::nullopt, "unix:path=/run/user/1000/at-spi/bus_0"},
        {"an error", kError, Error, 7, "", "s", std::nullopt, "The name is not activatable"},
        {"a signal", kSignal, Signal, 0, "PropertiesChanged", "sa{sv}as", std::nullopt, std::nullopt},
        {"a string where a boolean was asked", kStringVariant, MethodReturn, 8, "", "v", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure in this iteration with the case name. This includes
        // ASSERT_TRUE, which returns from the whole test, so later cases are skipped once one
        // fails to parse.
        SCOPED_TRACE(c.name);
        const std::optional<dbus::Message> read = dbus::Parse(c.bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->type, c.type);
        EXPECT_EQ(read->replySerial, c.replySerial);
        EXPECT_EQ(read->member, c.member);
        EXPECT_EQ(read->signature, c.signature);
        EXPECT_EQ(dbus::VariantBoolean(*read), c.boolean);
        EXPECT_EQ(dbus::StringArgument(*read), c.string);
    }
}

// Nothing that arrives makes the reader read outside the message: what does not read as a message
// is none, whatever the bytes say.
TEST(DBusWire, MalformedAndTruncatedMessagesAreNone) {
    // Each case cuts kTrue short or changes bytes at one named offset, so each rejection can be
    // traced to that single change. "a byte too many" shows that Parse wants exactly one message,
    // with nothing after it.
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"the fixed header alone", kTrue.substr(0, 16)},
        {"cut in the header fields", kTrue.substr(0, 40)},
        {"cut in the body", kTrue.substr(0, kTrue.size() - 1)},
        {"a byte too many", kTrue + '\0'},
        {"message type 0", Patched(kTrue, 1, std::string_view("\0", 1))},
        {"message type 5", Patched(kTrue, 1, "\x05")},
        // the first field is the sender, a string of 4 at offset 20
        {"a string running past the fields", Patched(kTrue, 20, std::string_view("\x30\x00\x00\x00", 4))},
        {"a string of 4 GiB", Patched(kTrue, 20, "\xff\xff\xff\xff")},
        {"a string without its nul", Patched(kTrue, 28, "X")},
        {"a variant of two types", Patched(kTrue, 17, "\x02")},
        {"a field of another type", Patched(kTrue, 18, "x")},
        {"a type without its nul", Patched(kTrue, 19, "y")},
        // the signature field is the third, at offset 48: code, "g", then its length at 52 and "v"
        {"a signature running past the fields", Patched(kTrue, 52, "\xff")},
        {"a signature without its nul", Patched(kTrue, 54, "X")},
        {"fields that stop inside one", Patched(kTrue, 12, std::string_view("\x2b\x00\x00\x00", 4))},
    };
    // EXPECT_FALSE on the optional passes only when Parse returns nullopt.
    for (const Case& c : cases) EXPECT_FALSE(dbus::Parse(c.bytes)) << c.name;
}

// These messages are built directly instead of parsed, so the accessors are tested on bodies that
// Parse never checked.
TEST(DBusWire, BodiesThatAreNotWhatWasAskedForAreNone) {
    // This relies on kTrue parsing, which HeadersAndBodiesAsGlibWritesThem checks.
    const dbus::Message asked = *dbus::Parse(kTrue);
    struct Case {
        const char* name;
        std::string signature, body;
    };
    // VariantBoolean needs signature "v", a body exactly the variant's length with no trailing
    // bytes, an inner boolean type, and a value of 0 or 1. Each case breaks exactly one of these.
    const Case booleans[] = {
        {"another signature", "b", asked.body},
        {"cut short", "v", asked.body.substr(0, 7)},
        {"longer", "v", asked.body + std::string(4, '\0')},
        {"a variant of a string", "v", Bytes("0173000003000000")},
        {"neither 0 nor 1", "v", Bytes("0162000002000000")},
    };
    for (const Case& c : booleans) {
        const dbus::Message message{dbus::MessageType::MethodReturn, 5, "", c.signature, c.body};
        EXPECT_FALSE(dbus::VariantBoolean(message)) << c.name;
    }
    // StringArgument needs signature "s" and a body holding exactly one length-prefixed string
    // with its nul. An empty body gives nothing, not an empty string, and a second string after
    // the first is refused.
    const Case strings[] = {
        {"another signature", "v", dbus::Strings({"a"})},        {"empty", "s", ""},
        {"cut short", "s", dbus::Strings({"abc"}).substr(0, 7)}, {"without its nul", "s", Bytes("0300000061626364")},
        {"a length past the end", "s", Bytes("ffffffff6100")},   {"two strings", "s", dbus::Strings({"a", "b"})},
    };
    for (const Case& c : strings) {
        const dbus::Message message{dbus::MessageType::MethodReturn, 5, "", c.signature, c.body};
        // The same message is built per case as above, and only the accessor under test is called.
        EXPECT_FALSE(dbus::StringArgument(message)) << c.name;
    }
}

}  // namespace

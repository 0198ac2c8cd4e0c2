#include "StatusWatch.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {
// D-Bus's marshalling, little-endian, the byte order of every machine the program is built for.
struct Writer {
    std::string bytes;
    void Pad(std::size_t n) {
        while (bytes.size() % n) bytes += '\0';
    }
    void Byte(std::uint8_t v) { bytes += static_cast<char>(v); }
    void U32(std::uint32_t v) {
        Pad(4);
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void String(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        bytes += s;
        bytes += '\0';
    }
    void Signature(const std::string& s) {
        Byte(static_cast<std::uint8_t>(s.size()));
        bytes += s;
        bytes += '\0';
    }
};

std::uint32_t ReadU32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<std::uint8_t>(s[at + i])} << (8 * i);
    return v;
}

constexpr std::size_t MaxMessage = 1 << 20;  // nothing the watch asks for comes near
constexpr std::uint8_t MethodCall = 1, MethodReturn = 2, Error = 3, Signal = 4;
constexpr std::uint8_t NoAutoStart = 2;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const int high = HexValue(value[i + 1]), low = HexValue(value[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}
}  // namespace

std::string SessionSocketPath(const std::string& address, bool& abstract) {
    for (std::size_t at = 0; at <= address.size();) {
        std::size_t end = address.find(';', at);
        if (end == std::string::npos) end = address.size();
        const std::string one = address.substr(at, end - at);
        at = end + 1;
        if (one.rfind("unix:", 0) != 0) continue;
        for (std::size_t k = 5; k < one.size();) {
            std::size_t comma = one.find(',', k);
            if (comma == std::string::npos) comma = one.size();
            const std::string pair = one.substr(k, comma - k);
            k = comma + 1;
            if (pair.rfind("path=", 0) == 0) {
                abstract = false;
                return Unescaped(pair.substr(5));
            }
            if (pair.rfind("abstract=", 0) == 0) {
                abstract = true;
                return Unescaped(pair.substr(9));
            }
        }
    }
    return {};
}

std::string StatusWatch::Call(const char* destination, const char* path, const char* interface, const char* member,
                              const char* signature, const std::string& body, std::uint32_t* serial) {
    Writer w;
    w.Byte('l');
    w.Byte(MethodCall);
    w.Byte(NoAutoStart);  // asking must not start the launcher: when nobody runs it, nothing is on
    w.Byte(1);
    w.U32(static_cast<std::uint32_t>(body.size()));
    const std::uint32_t s = nextSerial_++;
    if (serial) *serial = s;
    w.U32(s);
    w.U32(0);  // the header fields' length, written below
    const auto field = [&w](std::uint8_t code, const char* type, const char* value) {
        w.Pad(8);
        w.Byte(code);
        w.Signature(type);
        if (*type == 'g')
            w.Signature(value);
        else
            w.String(value);
    };
    field(1, "o", path);
    if (interface) field(2, "s", interface);
    field(3, "s", member);
    field(6, "s", destination);
    if (*signature) field(8, "g", signature);
    const auto length = static_cast<std::uint32_t>(w.bytes.size() - 16);
    for (std::size_t i = 0; i < 4; ++i) w.bytes[12 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    w.Pad(8);
    return w.bytes + body;
}

// Without DBUS_SESSION_BUS_ADDRESS the session bus is where libdbus and sd-bus look for it too; a
// bus is never started.
bool StatusWatch::Start(const char* busAddress, const char* runtimeDirectory) {
    bool abstract = false;
    std::string path;
    if (busAddress && *busAddress) {
        path = SessionSocketPath(busAddress, abstract);
    } else if (runtimeDirectory && *runtimeDirectory) {
        path = std::string(runtimeDirectory) + "/bus";
        struct stat info {};
        if (stat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return false;
    }
    sockaddr_un socketAddress{};
    if (path.empty() || path.size() >= sizeof socketAddress.sun_path - 1) return false;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    socketAddress.sun_family = AF_UNIX;
    socklen_t length = sizeof socketAddress;
    if (abstract) {
        std::memcpy(socketAddress.sun_path + 1, path.data(), path.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    } else {
        std::memcpy(socketAddress.sun_path, path.data(), path.size());
    }
    if (connect(fd_, reinterpret_cast<sockaddr*>(&socketAddress), length) < 0 && errno != EINPROGRESS) {
        Close();
        return false;
    }
    std::string auth("\0AUTH EXTERNAL ", 15);
    for (const char c : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        auth += hex;
    }
    Fl::add_fd(fd_, FL_READ, Ready, this);
    Send(auth + "\r\n");
    return fd_ >= 0;
}

void StatusWatch::Close() {
    if (fd_ < 0) return;
    Fl::remove_fd(fd_);
    close(fd_);
    fd_ = -1;
}

void StatusWatch::Ready(int, void* watch) { static_cast<StatusWatch*>(watch)->Read(); }

void StatusWatch::Send(const std::string& message) {
    out_ += message;
    Flush();
}

void StatusWatch::Flush() {
    while (fd_ >= 0 && !out_.empty()) {
        const ssize_t sent = send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            out_.erase(0, static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EINTR)) break;
        Close();
        return;
    }
    const bool want = fd_ >= 0 && !out_.empty();
    if (fd_ >= 0 && want != wantWrite_) {
        Fl::remove_fd(fd_);
        Fl::add_fd(fd_, want ? FL_READ | FL_WRITE : FL_READ, Ready, this);
        wantWrite_ = want;
    }
}

void StatusWatch::AskSwitch() {
    Writer enabled, reader;
    enabled.String("org.a11y.Status");
    enabled.String("IsEnabled");
    reader.String("org.a11y.Status");
    reader.String("ScreenReaderEnabled");
    Send(Call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get", "ss", enabled.bytes,
              &askedEnabled_) +
         Call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get", "ss", reader.bytes,
              &askedReader_));
}

void StatusWatch::Read() {
    Flush();
    char buffer[4096];
    for (;;) {
        if (fd_ < 0) return;
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        if (got > 0) {
            in_.append(buffer, static_cast<std::size_t>(got));
            if (in_.size() > 2 * MaxMessage) return Close();
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) break;
        return Close();  // the bus went away
    }
    if (!authenticated_) {
        const std::size_t end = in_.find("\r\n");
        if (end == std::string::npos) return;
        if (in_.rfind("OK ", 0) != 0) return Close();
        in_.erase(0, end + 2);
        authenticated_ = true;
        Writer switchRule, launcherRule;
        switchRule.String(
            "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',"
            "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
            "arg0='org.a11y.Status'");
        launcherRule.String(
            "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
            "member='NameOwnerChanged',arg0='org.a11y.Bus'");
        const char* bus = "org.freedesktop.DBus";
        const char* busPath = "/org/freedesktop/DBus";
        Send("BEGIN\r\n" + Call(bus, busPath, bus, "Hello", "", "", nullptr) +
             Call(bus, busPath, bus, "AddMatch", "s", switchRule.bytes, nullptr) +
             Call(bus, busPath, bus, "AddMatch", "s", launcherRule.bytes, nullptr));
        AskSwitch();
    }
    while (fd_ >= 0 && in_.size() >= 16) {
        if (in_[0] != 'l') return Close();  // a big-endian bus: not on the machines built for
        const std::uint32_t body = ReadU32(in_, 4), fields = ReadU32(in_, 12);
        if (body > MaxMessage || fields > MaxMessage) return Close();
        const std::size_t head = (16 + std::size_t{fields} + 7) & ~std::size_t{7}, total = head + body;
        if (in_.size() < total) break;
        const std::string message = in_.substr(0, total);
        in_.erase(0, total);
        Handle(message);
    }
}

void StatusWatch::Handle(const std::string& m) {
    const auto type = static_cast<std::uint8_t>(m[1]);
    const std::uint32_t fields = ReadU32(m, 12);
    std::uint32_t replyTo = 0;
    std::string member, signature;
    // The header fields: (code, variant), of the few simple types the bus sends.
    for (std::size_t p = 16; p < 16 + fields;) {
        p = (p + 7) & ~std::size_t{7};
        if (p + 4 > 16 + fields) break;
        const auto code = static_cast<std::uint8_t>(m[p]);
        if (m[p + 1] != 1) return;
        const char kind = m[p + 2];
        p += 4;
        if (kind == 'u') {
            p = (p + 3) & ~std::size_t{3};
            if (p + 4 > m.size()) return;
            if (code == 5) replyTo = ReadU32(m, p);
            p += 4;
        } else if (kind == 's' || kind == 'o') {
            p = (p + 3) & ~std::size_t{3};
            if (p + 4 > m.size()) return;
            const std::uint32_t length = ReadU32(m, p);
            if (p + 4 + length + 1 > m.size()) return;
            if (code == 3) member = m.substr(p + 4, length);
            p += 4 + length + 1;
        } else if (kind == 'g') {
            const auto length = static_cast<std::uint8_t>(m[p]);
            if (p + 1 + length + 1 > m.size()) return;
            if (code == 8) signature = m.substr(p + 1, length);
            p += 1 + std::size_t{length} + 1;
        } else {
            return;
        }
    }
    const std::size_t body = (16 + std::size_t{fields} + 7) & ~std::size_t{7};
    if (type == Signal) {  // the switch changed, or the launcher came or went
        if (member == "PropertiesChanged" || member == "NameOwnerChanged") AskSwitch();
        return;
    }
    if (type == Error) {
        // No launcher on the bus means off. A launcher that will not tell its bus's address leaves
        // the bridge to find it.
        if (askedAddress_ && replyTo == askedAddress_ && !fired_) Fire({});
        return;
    }
    if (type != MethodReturn) return;
    if ((replyTo == askedEnabled_ || replyTo == askedReader_) && signature == "v" && body + 8 <= m.size() &&
        m[body] == 1 && m[body + 1] == 'b') {
        (replyTo == askedEnabled_ ? enabledOn_ : readerOn_) = ReadU32(m, body + 4) != 0;
        if ((enabledOn_ || readerOn_) && !fired_ && !askedAddress_)
            Send(Call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", "", "", &askedAddress_));
    } else if (replyTo == askedAddress_ && askedAddress_ && !fired_) {
        std::string address;
        if (signature == "s" && body + 4 <= m.size()) {
            const std::uint32_t length = ReadU32(m, body);
            if (body + 4 + length <= m.size()) address = m.substr(body + 4, length);
        }
        Fire(address);
    }
}

// Once on, the watch has done its work: the bridge watches the bus from then on.
void StatusWatch::Fire(const std::string& address) {
    fired_ = true;
    Close();
    enabled_(address);
}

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

#include "DBusAddress.h"

namespace {

constexpr const char* kBus = "org.freedesktop.DBus";
constexpr const char* kBusPath = "/org/freedesktop/DBus";
constexpr const char* kLauncher = "org.a11y.Bus";
constexpr const char* kLauncherPath = "/org/a11y/bus";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// The signals that say the switch may have changed: the property, or the launcher came or went.
constexpr const char* kSwitchRule =
    "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',interface='org.freedesktop.DBus.Properties',"
    "member='PropertiesChanged',arg0='org.a11y.Status'";
constexpr const char* kLauncherRule =
    "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged',"
    "arg0='org.a11y.Bus'";

// The first line of the EXTERNAL authentication: the nul byte, then this user's id in hex digits
// of its decimal digits.
std::string AuthenticationRequest() {
    std::string request("\0AUTH EXTERNAL ", 15);
    for (const char c : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        request += hex;
    }
    return request + "\r\n";
}

}  // namespace

// Without DBUS_SESSION_BUS_ADDRESS the session bus is where libdbus and sd-bus look for it too; a
// bus is never started.
bool StatusWatch::Connect(const char* busAddress, const char* runtimeDirectory) {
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
    return true;
}

bool StatusWatch::Start(const char* busAddress, const char* runtimeDirectory) {
    if (!Connect(busAddress, runtimeDirectory)) return false;
    Fl::add_fd(fd_, FL_READ, Ready, this);
    Send(AuthenticationRequest());
    return fd_ >= 0;
}

void StatusWatch::Close() {
    if (fd_ < 0) return;
    Fl::remove_fd(fd_);
    close(fd_);
    fd_ = -1;
}

void StatusWatch::Ready(int, void* watch) { static_cast<StatusWatch*>(watch)->Read(); }

void StatusWatch::Send(const std::string& bytes) {
    out_ += bytes;
    Flush();
}

// Writes what the socket takes now; the loop says when it takes more.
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

std::string StatusWatch::Call(const dbus::Call& call, std::uint32_t* serial) {
    const std::uint32_t s = nextSerial_++;
    if (serial) *serial = s;
    return dbus::MethodCall(s, call);
}

void StatusWatch::AskSwitch() {
    Send(Call({kLauncher, kLauncherPath, kProperties, "Get", "ss", dbus::Strings({"org.a11y.Status", "IsEnabled"})},
              &askedEnabled_) +
         Call({kLauncher, kLauncherPath, kProperties, "Get", "ss",
               dbus::Strings({"org.a11y.Status", "ScreenReaderEnabled"})},
              &askedReader_));
}

// Accepted by the bus: say hello, hear of the switch's changes, ask where it stands.
void StatusWatch::Authenticated() {
    authenticated_ = true;
    Send("BEGIN\r\n" + Call({kBus, kBusPath, kBus, "Hello", "", ""}) +
         Call({kBus, kBusPath, kBus, "AddMatch", "s", dbus::Strings({kSwitchRule})}) +
         Call({kBus, kBusPath, kBus, "AddMatch", "s", dbus::Strings({kLauncherRule})}));
    AskSwitch();
}

void StatusWatch::Read() {
    Flush();
    char buffer[4096];
    for (;;) {
        if (fd_ < 0) return;
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        if (got > 0) {
            in_.append(buffer, static_cast<std::size_t>(got));
            if (in_.size() > 2 * dbus::kMaxMessage) return Close();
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
        Authenticated();
    }
    while (fd_ >= 0) {
        const std::optional<std::size_t> length = dbus::MessageLength(in_);
        if (!length) return Close();  // no message the watch can read: the stream is lost
        if (*length == 0 || in_.size() < *length) break;
        const std::optional<dbus::Message> message = dbus::Parse(std::string_view(in_).substr(0, *length));
        in_.erase(0, *length);
        if (message) Handle(*message);
    }
}

void StatusWatch::Handle(const dbus::Message& message) {
    using dbus::MessageType;
    if (message.type == MessageType::Signal) {  // the switch changed, or the launcher came or went
        if (message.member == "PropertiesChanged" || message.member == "NameOwnerChanged") AskSwitch();
        return;
    }
    const std::uint32_t replyTo = message.replySerial;
    if (message.type == MessageType::Error) {
        // No launcher on the bus means off. A launcher that will not tell its bus's address leaves
        // the bridge to find it.
        if (askedAddress_ && replyTo == askedAddress_ && !fired_) Fire({});
        return;
    }
    if (message.type != MessageType::MethodReturn) return;
    if (replyTo == askedEnabled_ || replyTo == askedReader_) {
        const std::optional<bool> on = dbus::VariantBoolean(message);
        if (!on) return;
        (replyTo == askedEnabled_ ? enabledOn_ : readerOn_) = *on;
        if ((enabledOn_ || readerOn_) && !fired_ && !askedAddress_)
            Send(Call({kLauncher, kLauncherPath, kLauncher, "GetAddress", "", ""}, &askedAddress_));
    } else if (replyTo == askedAddress_ && askedAddress_ && !fired_) {
        Fire(dbus::StringArgument(message).value_or(""));
    }
}

// Once on, the watch has done its work: the bridge watches the bus from then on.
void StatusWatch::Fire(const std::string& address) {
    fired_ = true;
    Close();
    enabled_(address);
}

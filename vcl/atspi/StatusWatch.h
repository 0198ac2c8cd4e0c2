#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "DBusWire.h"

// Watches the session's accessibility switch, org.a11y.Status on the session bus (IsEnabled, or
// ScreenReaderEnabled), without any D-Bus library: one non-blocking socket in the program's loop and
// a few messages (DBusWire.h). It never waits: with no session bus, or one that does not answer,
// nothing happens; asking never starts the accessibility bus's launcher. It hears the switch turned
// on later too (the property changed, or the launcher came).
class StatusWatch {
public:
    // `enabled` gets the accessibility bus's address (empty when the launcher would not say) the
    // first time the switch is on.
    explicit StatusWatch(std::function<void(const std::string&)> enabled) : enabled_(std::move(enabled)) {}
    ~StatusWatch() { Close(); }
    StatusWatch(const StatusWatch&) = delete;
    StatusWatch& operator=(const StatusWatch&) = delete;

    // False when there is no session bus to watch.
    bool Start(const char* busAddress, const char* runtimeDirectory);
    bool Watching() const { return fd_ >= 0; }

private:
    bool Connect(const char* busAddress, const char* runtimeDirectory);
    static void Ready(int fd, void* watch);
    void Read();
    void Flush();
    void Send(const std::string& bytes);
    void Authenticated();
    std::string Call(const dbus::Call& call, std::uint32_t* serial = nullptr);
    void AskSwitch();
    void Handle(const dbus::Message& message);
    void Fire(const std::string& address);
    void Close();

    std::function<void(const std::string&)> enabled_;
    int fd_ = -1;
    bool authenticated_ = false, fired_ = false, wantWrite_ = false;
    std::string in_, out_;
    std::uint32_t nextSerial_ = 1, askedEnabled_ = 0, askedReader_ = 0, askedAddress_ = 0;
    bool enabledOn_ = false, readerOn_ = false;
};

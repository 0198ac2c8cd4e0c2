#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Watches the session's accessibility switch, org.a11y.Status on the session bus (IsEnabled, or
// ScreenReaderEnabled), without any D-Bus library: one non-blocking socket in the program's loop and
// a few messages built by hand. It never waits: with no session bus, or one that does not answer,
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
    static void Ready(int fd, void* watch);
    void Read();
    void Flush();
    void Send(const std::string& message);
    std::string Call(const char* destination, const char* path, const char* interface, const char* member,
                     const char* signature, const std::string& body, std::uint32_t* serial);
    void AskSwitch();
    void Handle(const std::string& message);
    void Fire(const std::string& address);
    void Close();

    std::function<void(const std::string&)> enabled_;
    int fd_ = -1;
    bool authenticated_ = false, fired_ = false, wantWrite_ = false;
    std::string in_, out_;
    std::uint32_t nextSerial_ = 1, askedEnabled_ = 0, askedReader_ = 0, askedAddress_ = 0;
    bool enabledOn_ = false, readerOn_ = false;
};

// The path of the session bus's socket in a D-Bus address ("unix:path=..." or "unix:abstract=...",
// %-escapes undone), the first that is one; empty when there is none. `abstract` tells which kind.
std::string SessionSocketPath(const std::string& address, bool& abstract);

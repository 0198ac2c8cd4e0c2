// Where the accessibility switch's watch finds the session bus from its address, as D-Bus writes it.
#include <gtest/gtest.h>

#include <string>

#include "DBusAddress.h"
#include "StatusWatch.h"

namespace {
struct Case {
    const char* address;
    std::string path;
    bool abstract;
};

const Case cases[] = {
    {"unix:path=/run/user/1000/bus", "/run/user/1000/bus", false},
    {"unix:abstract=/tmp/dbus-XyZ,guid=0123abcd", "/tmp/dbus-XyZ", true},
    {"unix:path=/tmp/with%20space%2cand%2Ccomma,guid=1", "/tmp/with space,and,comma", false},
    {"unix:path=/tmp/bad%zzescape%", "/tmp/bad%zzescape%", false},
    // the first address the watch can use wins; others are skipped
    {"tcp:host=localhost,port=1;unix:path=/run/bus", "/run/bus", false},
    {"unix:tmpdir=/tmp;unix:path=/run/bus", "/run/bus", false},
    {"tcp:host=localhost,port=1", "", false},
    {"", "", false},
};

TEST(SessionBusAddress, ThePathOfTheFirstUnixSocket) {
    for (const Case& c : cases) {
        bool abstract = !c.abstract;
        EXPECT_EQ(SessionSocketPath(c.address, abstract), c.path) << c.address;
        if (!c.path.empty()) {
            EXPECT_EQ(abstract, c.abstract) << c.address;
        }
    }
}

TEST(SessionBusAddress, NoBusToWatchIsNoError) {
    StatusWatch watch([](const std::string&) { FAIL() << "no bus, yet the switch is on"; });
    EXPECT_FALSE(watch.Start(nullptr, nullptr));
    EXPECT_FALSE(watch.Start("", "/nonexistent-runtime-dir"));
    EXPECT_FALSE(watch.Start("tcp:host=localhost,port=1", nullptr));
    // nobody listens on the socket: the connection fails at once, nothing waits
    EXPECT_FALSE(watch.Start("unix:path=/nonexistent/bus", nullptr));
    EXPECT_FALSE(watch.Watching());
}
}  // namespace

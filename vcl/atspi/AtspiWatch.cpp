#include <FL/Fl.H>
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "AccessModule.h"
#include "AtspiWatch.h"
#include "StatusWatch.h"
#include "WidgetSet.h"

namespace {
// The loop the module drives the bridge from: FLTK's. One callback per fd, and one timer.
struct FdWatch {
    void (*ready)(int, void*) = nullptr;
    void* data = nullptr;
};
std::array<FdWatch, 1024> fdWatches;

void FdReady(int fd, void*) {
    const FdWatch& w = fdWatches[static_cast<std::size_t>(fd)];
    if (w.ready) w.ready(fd, w.data);
}

void WatchFd(int fd, bool read, bool write, void (*ready)(int, void*), void* data) {
    if (fd < 0 || static_cast<std::size_t>(fd) >= fdWatches.size()) return;
    fdWatches[static_cast<std::size_t>(fd)] = {ready, data};
    Fl::add_fd(fd, (read ? FL_READ : 0) | (write ? FL_WRITE : 0), FdReady);
}

void UnwatchFd(int fd) {
    Fl::remove_fd(fd);
    if (fd >= 0 && static_cast<std::size_t>(fd) < fdWatches.size()) fdWatches[static_cast<std::size_t>(fd)] = FdWatch{};
}

void (*timerExpired)(void*) = nullptr;
void* timerData = nullptr;

void TimerExpired(void*) {
    if (timerExpired) timerExpired(timerData);
}

void SetTimer(double seconds, void (*expired)(void*), void* data) {
    Fl::remove_timeout(TimerExpired);
    timerExpired = expired;
    timerData = data;
    if (seconds >= 0) Fl::add_timeout(seconds, TimerExpired);
}

void AddCheck(void (*check)(void*), void* data) { Fl::add_check(check, data); }

const AccessLoop fltkLoop = {WatchFd, UnwatchFd, SetTimer, AddCheck};

// The module lies where it is installed beside the program: the same relative place in the build
// tree, in a staging tree and installed.
std::string ModulePath() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + QUARVEL_ACCESS_MODULE;
}

AccessibleApplication* root = nullptr;

void Complain(const char* what) {
    std::fprintf(stderr, "%s: специальные возможности недоступны: %s\n", root->AccessibleName().c_str(), what);
}

void LoadBridge(const std::string& busAddress) {
    // The bridge then asks the session bus nothing itself: such a question would wait for its answer.
    if (!busAddress.empty()) setenv("AT_SPI_BUS_ADDRESS", busAddress.c_str(), 1);
    const std::string path = ModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return Complain(dlerror());
    const auto start = reinterpret_cast<AccessModuleStart>(dlsym(module, AccessModuleStartName));
    if (!start) return Complain(dlerror());
    AccessibleSink* sink = start(root, &fltkLoop);
    if (!sink) return Complain("мост AT-SPI не запустился");
    SetAccessibilitySink(sink);  // the module stays loaded until the program ends
}

std::unique_ptr<StatusWatch> watch;
}  // namespace

// On the desktop's accessibility bus (AT-SPI), through a bridge module loaded only while the session's
// accessibility switch is on. NO_AT_BRIDGE=1 keeps it off.
void widget_set::WatchAssistiveTechnologies(AccessibleApplication& application) {
    if (watch || AccessibilitySink()) return;
    root = &application;
    if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::strcmp(off, "1") == 0) return;
    watch = std::make_unique<StatusWatch>(LoadBridge);
    if (!watch->Start(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) watch.reset();
}

void StopWatchingAssistiveTechnologies() {
    watch.reset();
    root = nullptr;
}

/*
 * Runs GLib's default main context inside the program's loop. A check callback added to that loop
 * runs Iterate, which dispatches the context's ready sources and then tells the loop which fds to
 * watch and when to wake. watched mirrors the fds now given to the loop, so only the differences
 * are sent. The loop's fd and timer callbacks do nothing; they only end the wait so that the check
 * runs again.
 */
#include "MainContextDriver.h"

#include <glib.h>
#include <poll.h>

#include <map>
#include <vector>

namespace {
const AccessLoop* loop = nullptr;
// Only ever grown, never shrunk, to hold as many fds as the context's query asks for.
std::vector<GPollFD> fds(8);
std::map<int, gushort> watched;
bool iterating = false;

void Nothing(int, void*) {}  // the check before the loop waits reads what came
void NothingLater(void*) {}

// The rounds a busy context gets before the program's own events have their turn.
constexpr int MaxRounds = 16;

void Iterate(void*) {
    if (iterating) return;  // a dispatch ran a nested loop (an error box opened from the bus)
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return;
    iterating = true;
    gint timeout = -1, count = 0;
    bool busy = false;
    for (int round = 0;; ++round) {
        gint priority = 0;
        g_main_context_prepare(context, &priority);
        // The query returns how many fds it needs; when that is more than the buffer holds, the
        // buffer grows and the query runs again.
        while ((count = g_main_context_query(context, priority, &timeout, fds.data(), static_cast<gint>(fds.size()))) >
               static_cast<gint>(fds.size()))
            fds.resize(static_cast<std::size_t>(count));
        // The zero timeout means poll only fills in revents for the check; the waiting is left to
        // the program's loop.
        if (count) poll(reinterpret_cast<pollfd*>(fds.data()), static_cast<nfds_t>(count), 0);
        if (!g_main_context_check(context, priority, fds.data(), count)) break;
        // If the context is still ready after 16 dispatches, the loop stops, and the zero timer
        // set below lets the program's own events come first.
        if (round == MaxRounds) {
            busy = true;
            break;
        }
        g_main_context_dispatch(context);
    }
    g_main_context_release(context);
    iterating = false;

    std::map<int, gushort> wanted;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) wanted[fds[i].fd] |= fds[i].events;
    for (const auto& [fd, events] : watched)
        if (!wanted.count(fd)) loop->unwatchFd(fd);
    for (const auto& [fd, events] : wanted) {
        const auto was = watched.find(fd);
        if (was != watched.end() && was->second == events) continue;
        if (was != watched.end()) loop->unwatchFd(fd);
        loop->watchFd(fd, (events & G_IO_IN) != 0, (events & G_IO_OUT) != 0, Nothing, nullptr);
    }
    watched.swap(wanted);
    // When busy, the timer fires at once; -1 from the query means no timeout; otherwise
    // milliseconds become seconds, so 250 gives 0.25.
    loop->setTimer(busy ? 0.0 : timeout < 0 ? -1.0 : timeout / 1000.0, NothingLater, nullptr);
}
}  // namespace

void DriveMainContext(const AccessLoop& programLoop) {
    loop = &programLoop;
    loop->addCheck(Iterate, nullptr);
    Iterate(nullptr);
}

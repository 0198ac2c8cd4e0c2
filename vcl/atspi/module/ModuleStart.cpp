// The bridge module's entry point: loaded with dlopen once the session's accessibility is on, it puts
// the program's accessible tree on the bus through ATK and Debian's AT-SPI bridge (atk-bridge, which
// speaks D-Bus with libdbus in GLib's main context and starts no thread).
#include <atk-bridge.h>
#include <atk/atk.h>

#include "AccessModule.h"
#include "AtkPeers.h"
#include "AtkToolkit.h"
#include "BridgeSink.h"
#include "MainContextDriver.h"

namespace {
// How long after the start the window and the focus are said again, when the registry has told
// the bridge which events are listened to.
constexpr guint ReannounceMs = 300;

gboolean Reannounce(gpointer sink) {
    static_cast<BridgeSink*>(sink)->Reannounce();
    return G_SOURCE_REMOVE;
}
}  // namespace

extern "C" [[gnu::visibility("default")]] AccessibleSink* quarvel_access_start(Accessible* root,
                                                                               const AccessLoop* loop) {
    static_assert(std::is_same_v<decltype(&quarvel_access_start), AccessModuleStart>);
    static BridgeSink* sink = nullptr;
    if (sink) return sink;
    InstallToolkit(PeerOf(*root));
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return nullptr;
    DriveMainContext(*loop);
    sink = new BridgeSink(*root);  // lives as long as the program
    sink->Reannounce();
    g_timeout_add(ReannounceMs, Reannounce, sink);
    return sink;
}

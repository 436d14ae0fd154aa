#pragma once

#include "platform/engine/SystemInfo.h"

namespace Engine::Net {

using Engine::NetworkReachability;

// What the device reports about its network: the engine's reachability setting, seen from the net layer. Nothing
// here probes the network and requests do not consult it: the callers ask before they send.
class Reachability {
public:
    // ReachableViaLocalAreaNetwork until Set says otherwise.
    static NetworkReachability Get() { return Engine::SystemInfo::internetReachability(); }
    // For the platform glue that hears about network changes, and for tests.
    static void Set(NetworkReachability reachability) { Engine::SystemInfo::SetInternetReachability(reachability); }
};

} // namespace Engine::Net

#pragma once

namespace Net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the device reports about its network. Nothing here probes the network and requests do not consult it: the
// callers ask before they send. Safe from any thread.
class Reachability {
public:
    // ReachableViaLocalAreaNetwork until Set says otherwise.
    static NetworkReachability Get();
    // For the platform glue that hears about network changes, and for tests.
    static void Set(NetworkReachability reachability);
};

} // namespace Net

/*
 * Keeps one process-wide reachability value in an atomic, so threads can read and replace it
 * without a lock.
 */
#include "platform/net/Reachability.h"

#include <atomic>

namespace Net {

namespace {
std::atomic<NetworkReachability> current{NetworkReachability::ReachableViaLocalAreaNetwork};
} // namespace

NetworkReachability Reachability::Get() {
    return current.load();
}

void Reachability::Set(NetworkReachability reachability) {
    current.store(reachability);
}

} // namespace Net

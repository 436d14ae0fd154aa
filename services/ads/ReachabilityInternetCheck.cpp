/*
 * Answers the internet check with a task already finished, true for every reachability state other
 * than NotReachable.
 */
#include "services/ads/IInternetCheck.h"

#include "platform/engine/SystemInfo.h"

namespace Halvo::Ads {

Engine::Task<bool> ReachabilityInternetCheck::CheckInternet() {
    return Engine::Task<bool>::FromResult(Engine::SystemInfo::internetReachability() !=
                                          Engine::NetworkReachability::NotReachable);
}

} // namespace Halvo::Ads

/*
 * Checks that the shared reachability value starts as local area network and reads back whatever
 * was set last; the loop ends on the starting value.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;

TEST(Reachability, DefaultsToReachableAndFollowsSet) {
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
    for (const auto value : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                             NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Reachability::Set(value);
        EXPECT_EQ(Reachability::Get(), value);
    }
}

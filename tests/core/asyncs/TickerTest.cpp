/*
 * Feeds a ticker hand-picked time steps and records the argument of each tick, with no real clock
 * involved. The fixture sets a time-out of 1 and subscribes before a test starts the ticker.
 */
#include "core/asyncs/Ticker.h"

#include <gtest/gtest.h>

#include <vector>

namespace Halvo::Core::Asyncs {
namespace {

struct TickerFixture : testing::Test {
    TickerFixture() {
        ticker.timeout = 1.0f;
        subscription = ticker.onTick.SubscribeScoped([this](Ticker& sender, const TickerEventArgs& args) {
            EXPECT_EQ(&sender, &ticker);
            // Keeps the address, not a copy, so a test can compare whether two ticks were given
            // the same instance.
            arguments.push_back(&args);
        });
    }
    Ticker ticker;
    std::vector<const TickerEventArgs*> arguments;
    // Declared last and therefore destroyed first, which ends the subscription while the ticker
    // and the vector its handler uses still exist.
    Runtime::ScopedSubscription subscription;
};

TEST_F(TickerFixture, TicksOnceAtTheFirstUpdateStrictlyPastTheTimeout) {
    ticker.StartTick();
    ticker.UpdateTick(0.5f);
    ticker.UpdateTick(0.5f); // exactly at the time-out: not yet
    EXPECT_TRUE(arguments.empty());
    EXPECT_TRUE(ticker.started());

    // The sum is now 1.25, the first value greater than 1.
    ticker.UpdateTick(0.25f);
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_TRUE(ticker.complete());
    EXPECT_FALSE(ticker.started());

    ticker.UpdateTick(5.0f); // idle until started again
    EXPECT_EQ(arguments.size(), 1u);

    ticker.StartTick();
    EXPECT_FALSE(ticker.complete());
    ticker.UpdateTick(2.0f);
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], arguments[1]); // one shared argument instance
}

TEST_F(TickerFixture, IdleBeforeStartWhileDisabledAndAfterCancel) {
    ticker.UpdateTick(10.0f);
    EXPECT_FALSE(ticker.started());

    ticker.enabled = false;
    ticker.StartTick();
    ticker.UpdateTick(10.0f);
    EXPECT_TRUE(arguments.empty());

    ticker.enabled = true;
    // Had the 10 seconds counted, the sum would be 10.5 and this step would tick.
    ticker.UpdateTick(0.5f); // disabled time did not count
    EXPECT_TRUE(arguments.empty());

    ticker.Cancel();
    EXPECT_FALSE(ticker.started());
    EXPECT_FALSE(ticker.complete());
    ticker.UpdateTick(10.0f);
    EXPECT_TRUE(arguments.empty());
}

} // namespace
} // namespace Halvo::Core::Asyncs

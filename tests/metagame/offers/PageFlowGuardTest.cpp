/*
 * Checks that a guard lets one flow run at a time and that its scope may be moved or outlive the
 * guard.
 */
#include "metagame/offers/PageFlowGuard.h"

#include <gtest/gtest.h>

namespace Metagame::Offers {
namespace {

TEST(PageFlowGuardTest, OneFlowAtATimeUntilItsScopeGoes) {
    PageFlowGuard guard;
    {
        auto first = guard.TryBegin();
        ASSERT_TRUE(first);
        EXPECT_TRUE(guard.busy());
        EXPECT_FALSE(guard.TryBegin()) << "a second tap while the flow runs";
        auto moved = std::move(*first);
        // Destroys the emptied scope; the flow must end only with `moved`, at the closing brace.
        first.reset();
        EXPECT_TRUE(guard.busy()) << "a moved scope still holds the flow";
    }
    EXPECT_FALSE(guard.busy());
    EXPECT_TRUE(guard.TryBegin());
}

TEST(PageFlowGuardTest, AScopeOutlivingItsGuardDoesNothing) {
    std::optional<PageFlowGuard::Scope> scope;
    {
        PageFlowGuard guard;
        scope = guard.TryBegin();
    }
    // The guard is already gone, so this release must not reach it.
    scope.reset();
    SUCCEED();
}

} // namespace
} // namespace Metagame::Offers

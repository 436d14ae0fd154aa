/*
 * Checks how cache scopes give taken copies back to the pool. Copies are taken through the cache
 * while scopes are open, and the pool's recorded returns show when they go back and in what order.
 */
#include "tests/metagame/offers/PrefabsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using Metagame::Offers::Testing::PrefabsFixture;
using Metagame::Offers::Testing::View;

namespace {

class PrefabsPoolCacheTest : public PrefabsFixture {
protected:
    // One copy waits from the start, so a second get has to make another.
    PrefabsPoolCacheTest()
        : PrefabsFixture(1) {}
};

} // namespace

TEST_F(PrefabsPoolCacheTest, TwoHandlesReturnTheCopiesInTheOrderTakenOnlyWhenBothAreDisposed) {
    ASSERT_NE(root, nullptr);
    auto first = cache().StartCache();
    auto second = cache().StartCache();
    View* a = cache().GetInstance();
    View* b = cache().GetInstance();
    // Filling the pool already recorded a return; without this the counts below would include it.
    pool().returns.clear();

    first->Dispose();
    // A handle counts once: a second dispose must not stand in for the other handle's.
    first->Dispose();
    EXPECT_TRUE(pool().returns.empty());
    EXPECT_EQ(a->transform().parent(), &Place("Content"));

    second->Dispose();
    EXPECT_EQ(pool().returns, (std::vector<View*>{a, b}));
    EXPECT_EQ(Waiting(), (std::vector<View*>{a, b}));
    second->Dispose();
    EXPECT_EQ(pool().returns.size(), 2u);
}

TEST_F(PrefabsPoolCacheTest, AScopeOpenedAgainReturnsOnlyWhatItTookSinceAndTheParentIsThePools) {
    ASSERT_NE(root, nullptr);
    auto scope = cache().StartCache();
    View* a = cache().GetInstance();
    scope->Dispose();

    cache().SetParent(&Place("Templates"));
    auto again = cache().StartCache();
    View* b = cache().GetInstance();
    // The only waiting copy is the one just returned.
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->transform().parent(), &Place("Templates"));
    pool().returns.clear();
    again->Dispose();
    EXPECT_EQ(pool().returns, (std::vector<View*>{b}));
}

/*
 * Checks the weighted draw at its edges over many seeds, in its long-run proportions, and in how
 * its generator is made: from the game clock or by a factory set for the test. The last part goes
 * one level up, to the pick of an offer row by its weight.
 */
#include "tests/metagame/offers/OffersTestSupport.h"

#include "metagame/offers/OffersRandom.h"
#include "metagame/offers/WeightRandom.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Metagame::Offers::OfferModel;
using Metagame::Offers::OffersRandom;
using Metagame::Offers::WeightRandom;

TEST(WeightRandom, AWeightOfZeroIsNeverDrawnAndNothingIsDrawnWithoutWeight) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> weights;
        int expected;
    };
    const std::vector<Case> cases = {
        {"one row of weight 1", {1}, 0},  {"weights 0 and 5", {0, 5}, 1}, {"weights 5 and 0", {5, 0}, 0},
        {"all weights 0", {0, 0, 0}, -1}, {"no weights", {}, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // One draw could miss a wrong index by luck. The cases put the zero weight both first and
        // last, to try both ends of the range.
        for (std::uint32_t seed = 1; seed <= 200; ++seed)
            ASSERT_EQ(WeightRandom(seed).Choose(test.weights), test.expected) << "seed " << seed;
    }
}

TEST(WeightRandom, EachIndexIsDrawnInProportionToItsWeight) {
    // The fixed seed makes the counts repeatable, so the tolerance below can't fail now and then.
    WeightRandom random(20261231);
    std::array<int, 3> counts{};
    constexpr int picks = 10000;
    for (int i = 0; i < picks; ++i) {
        const int index = random.Choose({30, 30, 40});
        // Must stop the test here: an index of -1 would become a huge array index in the cast.
        ASSERT_GE(index, 0);
        ++counts[static_cast<std::size_t>(index)];
    }
    const std::array<double, 3> expected = {30.0, 30.0, 40.0};
    // Two points of 10000 picks are 200 picks; a weight of 30 expects 3000 with a standard
    // deviation of about 46.
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(100.0 * counts[i] / picks, expected[i], 2.0) << "index " << i;
}

TEST(WeightRandom, TheClockSeedsItAndTheFactoryStandsInForIt) {
    Halvo::Testing::Scenario scenario;
    // The game clock stands still: two generators made now draw the same sequence.
    WeightRandom first;
    WeightRandom second;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(first.Choose({1, 1, 1, 1}), second.Choose({1, 1, 1, 1}));

    // The pick over rows: a factory whose generator always lands on the last row of weight.
    WeightRandom::SetFactory([] { return std::make_unique<WeightRandom>(5); });
    OfferModel none = OffersTesting::Row({.id = "None", .weight = 0});
    OfferModel some = OffersTesting::Row({.id = "Some", .weight = 3});
    EXPECT_EQ(OffersRandom().Choose({&none, &some}), &some);
    // Without any weight the row pick answers null, where the index draw answers -1.
    EXPECT_EQ(OffersRandom().Choose({&none}), nullptr);
    EXPECT_EQ(OffersRandom().Choose({}), nullptr);
    // The factory is static and would otherwise serve the tests that follow.
    WeightRandom::SetFactory(nullptr);
}

} // namespace

/*
 * Exercises random picking, random removal, nearest search and shuffling. Random outcomes are
 * judged by sets, multisets and permutations rather than by fixed values, so the tests do not
 * depend on a particular sequence. An empty container yields the element type's default value.
 * Shuffle draws from the generator that Random() returns, which a test can seed to repeat an
 * order.
 */
#include "core/utils/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace Halvo::Core::Collections {
namespace {

using namespace ListExtension;

TEST(ListExtensionTest, GetRandomReachesEveryElementOfAnyContainer) {
    const std::vector<int> vector{1, 2, 3};
    const std::array<int, 3> array{1, 2, 3};
    // A std::list has no indexing, so picking from it has to work by iteration.
    const std::list<int> sequence{1, 2, 3};
    std::set<int> fromVector, fromArray, fromSequence;
    // With even odds, the chance that 200 draws miss a given one of three elements is (2/3)^200,
    // about 6e-36.
    for (int i = 0; i < 200; ++i) {
        fromVector.insert(GetRandom(vector));
        fromArray.insert(GetRandom(array));
        fromSequence.insert(GetRandom(sequence));
    }
    const std::set<int> all{1, 2, 3};
    EXPECT_EQ(fromVector, all);
    EXPECT_EQ(fromArray, all);
    EXPECT_EQ(fromSequence, all);
    EXPECT_EQ(GetRandom(std::vector<std::string>{}), "");
}

TEST(ListExtensionTest, RemoveRandomTakesEachElementOnce) {
    std::vector<int> list{1, 2, 3};
    // A multiset keeps repeats, so an element handed out twice would show up.
    std::multiset<int> removed;
    for (int i = 0; i < 3; ++i)
        removed.insert(RemoveRandom(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(removed, (std::multiset<int>{1, 2, 3}));
    EXPECT_EQ(RemoveRandom(list), 0);
}

TEST(ListExtensionTest, NearestKeepsTheEarliestSmallestFiniteDistance) {
    struct Case {
        std::vector<float> distances;
        int expected; // index + 1 of the chosen element, 0 for none
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the first case 1.0 occurs twice and the earlier one, element 2, wins. NaN is passed over
    // in favour of 3. The largest float and infinity both fail to qualify, which gives 0, the
    // default int.
    const Case cases[] = {
        {{2.0f, 1.0f, 1.0f}, 2}, {{}, 0},
        {{nan, 3.0f}, 2},        {{std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}, 0},
        {{-1.0f, 0.0f}, 1},
    };
    for (const auto& c : cases) {
        std::vector<int> elements;
        // Elements are numbered from 1, so that 0 can only mean that nothing was chosen.
        for (std::size_t i = 0; i < c.distances.size(); ++i)
            elements.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(Nearest(elements, [&](int e) { return c.distances[static_cast<std::size_t>(e - 1)]; }), c.expected);
    }
}

TEST(ListExtensionTest, ShuffleUsesItsOwnGeneratorNotTheEngines) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i)
        original[static_cast<std::size_t>(i)] = i;

    auto shuffledWith = [&](std::uint32_t seed) {
        Random().InitState(seed);
        Runtime::Random::Shared().InitState(seed + 1000); // must not matter
        auto copy = original;
        Shuffle(copy);
        return copy;
    };
    const auto first = shuffledWith(7);
    // Seeding inside the lambda restarts the sequence, so the same seed must give the same order.
    EXPECT_EQ(shuffledWith(7), first);
    // With 20 elements there are 20! orders, about 2.4e18, so a shuffle that returns the original
    // one is not a practical concern.
    EXPECT_NE(first, original);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
}

TEST(ListExtensionTest, ShuffleElementsLeavesTheSourceUntouched) {
    const std::list<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = ShuffleElements(source);
    EXPECT_EQ(source, (std::list<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Passing both end iterators makes a lost or added element fail as well.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), source.begin(), source.end()));
}

} // namespace
} // namespace Halvo::Core::Collections

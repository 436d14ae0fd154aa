/*
 * Checks a tree of float ranges: where entries settle after a build, what a range query returns
 * and in which order, and how much of the tree it touches. The fixture adds three named entries
 * and builds once, so its tests start from a tree that can be queried. Query goes through the
 * shared result vector, so a test can inspect that vector afterwards, while Names reads a single
 * node directly. Added entries take effect at the next Build, so tests that add more call it
 * again.
 */
#include "core/utils/BinarySearchFloat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvo::Core::BinarySearch {
namespace {

// The depth-2 tree over [0, 4]: the root splits at 2, its children at 1 and 3.
class BinarySearchFloatTest : public testing::Test {
protected:
    BinarySearchFloatTest() {
        tree.AddEntry({0.0f, 1.0f}, "low");
        tree.AddEntry({3.0f, 4.0f}, "high");
        // 1.5..2.5 straddles the root's split at 2, so it fits neither child and stays at the
        // root.
        tree.AddEntry({1.5f, 2.5f}, "middle");
        tree.Build();
    }

    std::vector<std::string> Query(float min, float max) {
        tree.GetEntries({min, max}, result);
        std::vector<std::string> names;
        for (const auto* entry : result)
            names.push_back(entry->UserData);
        return names;
    }

    static std::vector<std::string> Names(const BinarySearchNode<std::string>& node) {
        std::vector<std::string> names;
        for (const auto* entry : node.Entries())
            names.push_back(entry->UserData);
        return names;
    }

    // Depth counts the levels below the root: 1 + 2 + 4 = 7 nodes here.
    BinarySearchFloat<std::string> tree{2};
    std::vector<const BinarySearchEntry<std::string>*> result;
};

TEST_F(BinarySearchFloatTest, EntriesEndAtTheDeepestNodeHoldingThem) {
    const auto& root = tree.Root();
    EXPECT_EQ(root.Range(), RangeFloat(0.0f, 4.0f));
    EXPECT_EQ(root.Left()->Range(), RangeFloat(0.0f, 2.0f));
    EXPECT_EQ(root.Right()->Left()->Range(), RangeFloat(2.0f, 3.0f));
    EXPECT_EQ(root.Left()->Left()->Left(), nullptr);

    EXPECT_EQ(Names(root), std::vector<std::string>{"middle"});
    EXPECT_EQ(Names(*root.Left()->Left()), std::vector<std::string>{"low"});
    EXPECT_EQ(Names(*root.Right()->Right()), std::vector<std::string>{"high"});
}

TEST_F(BinarySearchFloatTest, QueryVisitsOnlyOverlappingSubtrees) {
    EXPECT_EQ(Query(2.5f, 2.6f), std::vector<std::string>{"middle"});
    // The root, its two children and the two children of 2..4 are counted: 1 + 2 + 2 = 5. The
    // rejected 0..2 and 3..4 count as visits, but the nodes below 0..2 are not reached.
    EXPECT_EQ(tree.Statistics().nodesIterations, 5);
    // Just "middle" at the root is compared; "low" and "high" sit in nodes the query does not
    // overlap.
    EXPECT_EQ(tree.Statistics().entriesIterations, 1);
}

TEST_F(BinarySearchFloatTest, ResultsComeRootFirstThenLeftThenRight) {
    struct Case {
        float min, max;
        std::vector<std::string> expected;
    };
    // 1.2..1.4 lies within the tree's range but in the gap between the end of "low" at 1 and the
    // start of "middle" at 1.5. 5..6 misses the root itself.
    const Case cases[] = {
        {-1.0f, 5.0f, {"middle", "low", "high"}},
        {1.0f, 1.0f, {"low"}}, // touching ends overlap
        {1.2f, 1.4f, {}},
        {5.0f, 6.0f, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Query(c.min, c.max), c.expected) << c.min << ".." << c.max;
}

TEST_F(BinarySearchFloatTest, AnEntryOnAMidpointGoesLeft) {
    // A point at 2 fits both 0..2 and 2..4, and the left half wins. There the split is at 1, so it
    // moves on to the right child, 1..2.
    tree.AddEntry({2.0f, 2.0f}, "point");
    tree.Build();
    EXPECT_EQ(Names(*tree.Root().Left()->Right()), std::vector<std::string>{"point"});
}

TEST_F(BinarySearchFloatTest, LaterEntriesWaitForTheNextBuild) {
    tree.AddEntry({1.2f, 1.3f}, "late");
    EXPECT_TRUE(Query(1.2f, 1.3f).empty());
    tree.Build();
    EXPECT_EQ(Query(1.2f, 1.3f), std::vector<std::string>{"late"});
}

TEST_F(BinarySearchFloatTest, GetEntriesReplacesTheResult) {
    // Leaves three pointers in result, which the next query has to drop.
    Query(-1.0f, 5.0f);
    EXPECT_EQ(Query(3.5f, 3.6f), std::vector<std::string>{"high"});
    EXPECT_EQ(result.size(), 1u);
}

TEST_F(BinarySearchFloatTest, ClearEmptiesTheTree) {
    tree.Clear();
    EXPECT_TRUE(Query(-1.0f, 5.0f).empty());
    EXPECT_EQ(tree.Root().Range(), RangeFloat());

    // A new first entry sets the range afresh rather than widening the old one.
    tree.AddEntry({10.0f, 12.0f}, "new");
    tree.Build();
    EXPECT_EQ(tree.Root().Range(), RangeFloat(10.0f, 12.0f));
    EXPECT_EQ(Query(11.0f, 11.0f), std::vector<std::string>{"new"});
}

TEST(BinarySearchFloatUnbuiltTest, FindsNothing) {
    // Depth 3 gives 1 + 2 + 4 + 8 = 15 nodes, and they can be walked before the first Build.
    BinarySearchFloat<int> tree(3);
    tree.AddEntry({0.0f, 1.0f}, 1);
    std::vector<const BinarySearchEntry<int>*> result;
    tree.GetEntries({0.0f, 0.0f}, result);
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(tree.Statistics().nodesIterations, 15); // every node of range (0, 0) touches the query
}

} // namespace
} // namespace Halvo::Core::BinarySearch

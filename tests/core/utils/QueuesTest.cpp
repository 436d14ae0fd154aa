/*
 * Covers two queues that do not run dry, both working on their own copy of the items. One hands
 * out the items in random order, one full pass after another; the other cycles through them in
 * order from an index that can be set. Without items, both give the default value.
 */
#include "core/utils/RandomQueue.h"
#include "core/utils/RingQueue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo::Core::Collections {
namespace {

TEST(RandomQueueTest, EveryItemOncePerPass) {
    std::vector<std::string> items{"a", "b", "c"};
    RandomQueue<std::string> queue(items);
    items.push_back("d"); // copied at construction: not reached

    for (int pass = 0; pass < 5; ++pass) {
        std::multiset<std::string> seen;
        for (int i = 0; i < 3; ++i)
            seen.insert(queue.Dequeue());
        EXPECT_EQ(seen, (std::multiset<std::string>{"a", "b", "c"})) << "pass " << pass;
    }
}

TEST(RandomQueueTest, ShuffleStartsANewPassAtOnce) {
    RandomQueue<int> queue({1, 2, 3});
    queue.Dequeue();
    // One item is already used up. If Shuffle merely reordered the two left, the third draw would
    // start another pass and could repeat an item.
    queue.Shuffle();
    std::multiset<int> seen;
    for (int i = 0; i < 3; ++i)
        seen.insert(queue.Dequeue());
    EXPECT_EQ(seen, (std::multiset<int>{1, 2, 3}));
}

TEST(RandomQueueTest, EmptyGivesTheDefault) {
    RandomQueue<int> queue({});
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_EQ(queue.Dequeue(), 0);
}

TEST(RingQueueTest, CyclesInOrderFromTheIndex) {
    std::vector<char> items{'a', 'b', 'c'};
    RingQueue<char> queue(items);
    items[0] = 'x';
    std::string out;
    for (int i = 0; i < 5; ++i)
        out += queue.Dequeue();
    EXPECT_EQ(out, "abcab");

    queue.SetIndex(2);
    EXPECT_EQ(queue.Dequeue(), 'c');
    EXPECT_EQ(queue.Dequeue(), 'a');
    // Index names the next item to hand out: after 'c' it wrapped to 0, and 'a' moved it to 1.
    EXPECT_EQ(queue.Index(), 1);
    EXPECT_EQ(queue.Count(), 3);
}

TEST(RingQueueTest, IndexOutsideTheItemsThrowsAndChangesNothing) {
    RingQueue<int> queue({1, 2, 3});
    for (int index : {-1, 3}) {
        // SetIndex accepts a bad index; the check comes in Dequeue, which leaves the index as it
        // was when it throws.
        queue.SetIndex(index);
        EXPECT_THROW(queue.Dequeue(), std::out_of_range);
        EXPECT_EQ(queue.Index(), index);
    }
    RingQueue<int> empty({});
    empty.SetIndex(5);
    // Emptiness is dealt with before the index, so 5 gives the default and no exception.
    EXPECT_EQ(empty.Dequeue(), 0);
}

} // namespace
} // namespace Halvo::Core::Collections

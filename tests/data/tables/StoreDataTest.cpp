/*
 * Checks how a store row turns its items cell into a list of ids and counts, and how it picks a
 * base product id. The cell is parsed on the first request and the result is kept in the row, so
 * setting the cell must come before that request. Lines that can't be read are dropped and
 * gathered into one logged error.
 */
#include "data/tables/StoreData.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

// Flattens a pack into pairs so that a whole list, order included, can be compared at once.
std::vector<std::pair<std::string, std::int32_t>> Items(const ItemsPackData& pack) {
    std::vector<std::pair<std::string, std::int32_t>> items;
    for (const ItemPackData& item : pack.Items) {
        items.emplace_back(item.GetItemID(), item.GetCount());
    }
    return items;
}

TEST(StoreDataTest, ItemsPackIsParsedOnceAndKept) {
    StoreData store;
    // A line without a count means one item, and a negative count is kept as it is.
    store.SetItemsPack("chest_1\ngold:250\nkey:-1");
    const ItemsPackData& pack = store.GetItemsPackData();
    using Expected = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(Items(pack), (Expected{{"chest_1", 1}, {"gold", 250}, {"key", -1}}));

    store.SetItemsPack("gems:5");
    // Same address and still three items: the new cell text does not replace the parsed pack.
    EXPECT_EQ(&store.GetItemsPackData(), &pack);
    EXPECT_EQ(Items(store.GetItemsPackData()).size(), 3u);
}

TEST(StoreDataTest, EmptyItemsPackIsAnEmptyPackWithoutErrors) {
    Runtime::LogCapture log;
    StoreData store;
    EXPECT_TRUE(store.GetItemsPackData().Items.empty());
    EXPECT_FALSE(store.GetItemsPackData().GetFirstItemID());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(StoreDataTest, LinesWithoutAnIntegerCountAreLeftOutAndLoggedOnce) {
    Runtime::LogCapture log;
    StoreData store;
    store.SetID("pack_7");
    store.SetItemsPack("gold:250\ngems:abc\nkey:1.5\nchest");
    EXPECT_EQ(Items(store.GetItemsPackData()),
              (std::vector<std::pair<std::string, std::int32_t>>{{"gold", 250}, {"chest", 1}}));
    // A second request must not parse again, or the error count below would be two.
    store.GetItemsPackData();

    ASSERT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "pack_7"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "gems:abc"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "key:1.5"));
}

TEST(StoreDataTest, BaseProductIDFallsBackToTheRowsOwnProduct) {
    StoreData store;
    store.SetProductID("com.pack.sale");
    EXPECT_EQ(store.BaseProductID(), "com.pack.sale");
    store.SetBaseProductID("com.pack");
    EXPECT_EQ(store.BaseProductID(), "com.pack");
    EXPECT_EQ(store.ProductID(), "com.pack.sale");
}

} // namespace
} // namespace Metagame::MetagameTablesData

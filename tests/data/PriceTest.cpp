/*
 * Checks how prices made of currency entries are added together and how they are saved as JSON.
 * Adding looks for the first entry of the same currency or item id, grows it, and appends a new
 * entry at the end when there is none, so entry order is part of each comparison.
 */
#include "data/Price.h"
#include "data/InventoryPrice.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

namespace Metagame {
namespace {

TEST(PriceTest, AddGrowsTheFirstEntryOfTheCurrency) {
    // The constructor keeps both gold entries. Adding 5 turns the first from 3 into 8 and leaves
    // the 2 alone.
    Price price({{CurrencyType::Gold, 3}, {CurrencyType::Gold, 2}});
    price.Add(PriceCurrency(CurrencyType::Gold, 5));
    price.Add(PriceCurrency(CurrencyType::Metal, 4));
    EXPECT_EQ(price, Price({{CurrencyType::Gold, 8}, {CurrencyType::Gold, 2}, {CurrencyType::Metal, 4}}));
}

TEST(PriceTest, AddPriceMergesEveryEntryInOrder) {
    Price price(PriceCurrency(CurrencyType::Emerald, 1));
    // Gold 10 is appended first, then gold 5 finds that new entry and makes it 15; emerald goes
    // from 1 to 3 in place.
    price.Add(Price({{CurrencyType::Gold, 10}, {CurrencyType::Emerald, 2}, {CurrencyType::Gold, 5}}));
    EXPECT_EQ(price, Price({{CurrencyType::Emerald, 3}, {CurrencyType::Gold, 15}}));
}

TEST(PriceTest, AddingAPriceToItselfDoublesIt) {
    Price price({{CurrencyType::Gold, 3}, {CurrencyType::Herbage, 2}});
    // Source and target are the same list here, so it is read while its counts change.
    price.Add(price);
    EXPECT_EQ(price, Price({{CurrencyType::Gold, 6}, {CurrencyType::Herbage, 4}}));
}

TEST(PriceTest, AppendedEntryIsNotSharedWithTheCaller) {
    PriceCurrency gold(CurrencyType::Gold, 1);
    Price price;
    EXPECT_TRUE(price.IsEmpty());
    price.Add(gold);
    price.Add(PriceCurrency(CurrencyType::Gold, 4));
    EXPECT_EQ(gold.Count(), 1);
    EXPECT_EQ(price.Currencies().front().Count(), 5);
    EXPECT_FALSE(price.IsEmpty());
}

TEST(PriceTest, SavedFormUsesBackingFieldKeysAndEnumValues) {
    // A count of -1 and the Unknown currency must survive saving and loading unchanged.
    const Price price({{CurrencyType::Emerald, 7}, {CurrencyType::Unknown, -1}});
    const std::string json = Runtime::ToJson(price);
    EXPECT_EQ(json, R"({"<Currencies>k__BackingField":[{"<CurrencyType>k__BackingField":1,"_count":7},)"
                    R"({"<CurrencyType>k__BackingField":40,"_count":-1}]})");
    EXPECT_EQ(Runtime::FromJson<Price>(json), price);
}

TEST(InventoryPriceTest, AddMergesByExactItemId) {
    // "gold" and "Gold" are different ids, so letter case keeps them apart.
    InventoryPrice price({{"gold", 1}, {"Gold", 2}});
    price.Add(InventoryCurrency("gold", 4));
    price.Add(InventoryPrice({{"chest_1", 1}, {"Gold", 1}}));
    EXPECT_EQ(price, InventoryPrice({{"gold", 5}, {"Gold", 3}, {"chest_1", 1}}));
}

TEST(InventoryPriceTest, SavedFormRoundTrips) {
    const InventoryPrice price(InventoryCurrency("potion", 2));
    const std::string json = Runtime::ToJson(price);
    EXPECT_EQ(json, R"({"<Currencies>k__BackingField":[{"<CurrencyID>k__BackingField":"potion","_count":2}]})");
    EXPECT_EQ(Runtime::FromJson<InventoryPrice>(json), price);
}

} // namespace
} // namespace Metagame

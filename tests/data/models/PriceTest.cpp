/*
 * Exercises two parallel kinds of price, one keyed by currency type and one by item id. Adding an
 * amount grows the first entry with the same key or appends a new one, and adding a whole price
 * repeats that for its entries in order. Sums saturate at the 32-bit limits, and a price may be
 * added to itself. Both kinds must also keep their saved keys.
 */
#include "data/models/Price.h"
#include "data/models/InventoryPrice.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Metagame {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// Merges at and past the 32-bit limits, for both kinds of price.
TEST(PriceAmountTest, MergedAmountsSaturateAtTheLimits) {
    struct Case {
        std::int32_t held;
        std::int32_t added;
        std::int32_t expected;
    };
    // Rows that stay in range stand beside those that don't: Max - 5 plus 10 would pass the limit
    // by 5 and is held at Max, while Max plus Min is exactly -1 and must not be clamped.
    const Case cases[] = {
        {Max - 1, 1, Max},  {Max, 1, Max},       {Max, Max, Max},    {1, Max, Max},
        {Max - 5, 10, Max}, {Min + 1, -1, Min},  {Min, -1, Min},     {Min, Min, Min},
        {-2, Min, Min},     {Min + 5, -10, Min}, {Max, Min, -1},     {Min, Max, -1},
        {Max, -Max, 0},     {Min, 1, Min + 1},   {Max, -1, Max - 1}, {2, -5, -3},
    };
    for (const Case& c : cases) {
        Price price(PriceCurrency(CurrencyType::Gold, c.held));
        price.Add(PriceCurrency(CurrencyType::Gold, c.added));
        EXPECT_EQ(price, Price(PriceCurrency(CurrencyType::Gold, c.expected))) << c.held << " + " << c.added;
        Price merged(PriceCurrency(CurrencyType::Gold, c.held));
        // Metal comes first in the added price but last in the result, because gold merges into
        // the entry already held and metal is appended behind it.
        merged.Add(Price({{CurrencyType::Metal, 1}, {CurrencyType::Gold, c.added}}));
        EXPECT_EQ(merged, Price({{CurrencyType::Gold, c.expected}, {CurrencyType::Metal, 1}}))
            << c.held << " + " << c.added;

        InventoryPrice items(InventoryCurrency("gold", c.held));
        items.Add(InventoryCurrency("gold", c.added));
        EXPECT_EQ(items, InventoryPrice(InventoryCurrency("gold", c.expected))) << c.held << " + " << c.added;
        InventoryPrice mergedItems(InventoryCurrency("gold", c.held));
        // Item prices follow the same order rule: the chest is new and goes behind the gold entry.
        mergedItems.Add(InventoryPrice({{"chest_1", 1}, {"gold", c.added}}));
        EXPECT_EQ(mergedItems, InventoryPrice({{"gold", c.expected}, {"chest_1", 1}})) << c.held << " + " << c.added;
    }
}

TEST(PriceAmountTest, AddingAPriceAtTheLimitToItselfSaturates) {
    Price price({{CurrencyType::Gold, Max}, {CurrencyType::Emerald, Min}});
    // Source and target are one object, so the merge changes the entries it is reading. Gold stays
    // at Max and emerald at Min.
    price.Add(price);
    EXPECT_EQ(price, Price({{CurrencyType::Gold, Max}, {CurrencyType::Emerald, Min}}));
    // Doubling Min + 1 goes below the range and ends at Min, so this entry does change.
    InventoryPrice items({{"gold", Max}, {"debt", Min + 1}});
    items.Add(items);
    EXPECT_EQ(items, InventoryPrice({{"gold", Max}, {"debt", Min}}));
}

TEST(PriceTest, AddGrowsTheFirstEntryOfTheCurrency) {
    // Duplicate entries are allowed and not joined: 3 + 5 makes the first one 8, and the second
    // keeps its 2.
    Price price({{CurrencyType::Gold, 3}, {CurrencyType::Gold, 2}});
    price.Add(PriceCurrency(CurrencyType::Gold, 5));
    price.Add(PriceCurrency(CurrencyType::Metal, 4));
    EXPECT_EQ(price, Price({{CurrencyType::Gold, 8}, {CurrencyType::Gold, 2}, {CurrencyType::Metal, 4}}));
}

TEST(PriceTest, AddPriceMergesEveryEntryInOrder) {
    Price price(PriceCurrency(CurrencyType::Emerald, 1));
    // The price starts without gold, so the 10 is appended, and the later 5 has to find that new
    // entry to give 15.
    price.Add(Price({{CurrencyType::Gold, 10}, {CurrencyType::Emerald, 2}, {CurrencyType::Gold, 5}}));
    EXPECT_EQ(price, Price({{CurrencyType::Emerald, 3}, {CurrencyType::Gold, 15}}));
}

TEST(PriceTest, AddingAPriceToItselfDoublesIt) {
    Price price({{CurrencyType::Gold, 3}, {CurrencyType::Herbage, 2}});
    // Each entry must be added once, with the amount it had: 3 becomes 6 and 2 becomes 4.
    price.Add(price);
    EXPECT_EQ(price, Price({{CurrencyType::Gold, 6}, {CurrencyType::Herbage, 4}}));
}

TEST(PriceTest, AppendedEntryIsNotSharedWithTheCaller) {
    PriceCurrency gold(CurrencyType::Gold, 1);
    Price price;
    EXPECT_TRUE(price.IsEmpty());
    price.Add(gold);
    // This grows the appended entry to 5. The caller's object still reads 1, so the price holds
    // its own copy.
    price.Add(PriceCurrency(CurrencyType::Gold, 4));
    EXPECT_EQ(gold.Count(), 1);
    EXPECT_EQ(price.Currencies().front().Count(), 5);
    EXPECT_FALSE(price.IsEmpty());
}

TEST(PriceTest, SavedFormUsesBackingFieldKeysAndEnumValues) {
    // A negative count and the unknown currency must survive saving too. That currency is stored
    // as 40, so a stored 0 does not stand for it.
    const Price price({{CurrencyType::Emerald, 7}, {CurrencyType::Unknown, -1}});
    const std::string json = Runtime::ToJson(price);
    EXPECT_EQ(json, R"({"<Currencies>k__BackingField":[{"<CurrencyType>k__BackingField":1,"_count":7},)"
                    R"({"<CurrencyType>k__BackingField":40,"_count":-1}]})");
    EXPECT_EQ(Runtime::FromJson<Price>(json), price);
}

TEST(InventoryPriceTest, AddMergesByExactItemId) {
    // Ids that differ only in case are separate items, so each amount below goes to its own entry.
    InventoryPrice price({{"gold", 1}, {"Gold", 2}});
    price.Add(InventoryCurrency("gold", 4));
    price.Add(InventoryPrice({{"chest_1", 1}, {"Gold", 1}}));
    EXPECT_EQ(price, InventoryPrice({{"gold", 5}, {"Gold", 3}, {"chest_1", 1}}));
}

TEST(InventoryPriceTest, SavedFormRoundTrips) {
    const InventoryPrice price(InventoryCurrency("potion", 2));
    const std::string json = Runtime::ToJson(price);
    // The key for the item id differs from the one used for a currency type, so the two kinds of
    // price can't read each other's entries.
    EXPECT_EQ(json, R"({"<Currencies>k__BackingField":[{"<CurrencyID>k__BackingField":"potion","_count":2}]})");
    EXPECT_EQ(Runtime::FromJson<InventoryPrice>(json), price);
}

} // namespace
} // namespace Metagame

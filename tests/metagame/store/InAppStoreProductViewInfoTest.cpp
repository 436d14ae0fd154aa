/*
 * Checks how the view record of an in-app product takes its prices and its first-sale discount
 * from the store. FirstSaleRow builds the table row, PriceList answers GetPrice from a map, and
 * Refresh carries the answers into the record. The row names two products: "gems_first" gives the
 * price shown, and "gems" gives the regular price that the discount is measured against. Changing
 * the map between two Refresh calls shows what the record keeps when a price goes missing.
 */
#include "metagame/store/InAppStoreProductViewInfo.h"
#include "metagame/store/IIAPStoreProductProvider.h"

#include "data/tables/StoreData.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

using Runtime::Decimal;

// The store's prices as scripted: a listed product has its price, any other is missing.
class PriceList final : public IIAPStoreProductProvider {
public:
    UI::Metagame::EntityRefresher GetEntityTypeRefresher(EntityType) const override { return {}; }
    bool IsFirstSale(const std::string&) const override { return true; }
    // The listed text must be a number, because the parse result is dereferenced straight away.
    PriceInfo GetPrice(const std::string& productID) const override {
        const auto found = prices.find(productID);
        if (found == prices.end())
            return PriceInfo(PriceState::MissProductID);
        PriceInfo price(PriceState::Valid);
        price.Price = *Decimal::Parse(found->second);
        price.LocalizedPrice = "$" + found->second;
        price.IsoCurrencyCode = "USD";
        return price;
    }
    void BuyItem(const MetagameTablesData::StoreData&, std::function<void()>) override {}

    std::map<std::string, std::string> prices;
};

MetagameTablesData::StoreData FirstSaleRow() {
    MetagameTablesData::StoreData row;
    row.SetID("Store_Gems_Medium");
    row.SetProductID("gems_first");
    row.SetBaseProductID("gems");
    row.SetProductPromotionType(MetagameTablesData::ProductPromotionType::FirstSale);
    // The order of the lines matters: the record takes its Count from the first one, so 450
    // emeralds and not 1 chest.
    row.SetItemsPack("Currency_Emerald:450\nChest_Rare:1");
    return row;
}

TEST(InAppStoreProductViewInfoTest, TheDiscountComparesThePackWithItsRegularPack) {
    struct Case {
        const char* name;
        std::optional<std::string> price;
        std::optional<std::string> regular;
        std::int32_t firstSale;
    };
    // The discount is the whole percentage saved, cut and not rounded: 229 instead of 379 saves
    // 39.58%, which gives 39. A regular price that is missing or zero gives 0.
    const std::vector<Case> cases = {
        {"half price", "0.99", "1.99", 50},       {"equal prices", "1.99", "1.99", 0},
        {"rounded down", "229.00", "379.00", 39}, {"no regular price", "0.99", std::nullopt, 0},
        {"a free regular pack", "0.99", "0", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PriceList store;
        if (test.price)
            store.prices["gems_first"] = *test.price;
        if (test.regular)
            store.prices["gems"] = *test.regular;
        InAppStoreProductViewInfo info(FirstSaleRow());
        info.Refresh(store);
        EXPECT_EQ(info.FirstSale, test.firstSale);
        EXPECT_EQ(info.Price, *Decimal::Parse(*test.price));
        EXPECT_EQ(info.LocalizedPrice, "$" + *test.price);
    }
}

TEST(InAppStoreProductViewInfoTest, TheRecordShowsTheFirstItemAndKeepsItsPricesWhileTheStoreListsNone) {
    const MetagameTablesData::StoreData row = FirstSaleRow();
    InAppStoreProductViewInfo info(row);
    EXPECT_EQ(info.Count, 450) << "the pack's first item";
    EXPECT_EQ(info.BadgeType, BadgeType::FirstSale);
    EXPECT_EQ(info.BaseProductID, "gems");

    PriceList store;
    store.prices = {{"gems_first", "0.99"}, {"gems", "1.99"}};
    info.Refresh(store);
    store.prices.clear();
    info.Refresh(store);
    EXPECT_EQ(info.LocalizedPrice, "$0.99");
    EXPECT_EQ(info.SalePrice, *Decimal::Parse("1.99"));
    EXPECT_EQ(info.FirstSale, 50);

    // Only the regular pack gone: the last sale price stays.
    store.prices = {{"gems_first", "1.49"}};
    // 1.49 against the kept 1.99 saves 25.1%, so the discount follows the new price although the
    // regular one is no longer listed.
    info.Refresh(store);
    EXPECT_EQ(info.SalePrice, *Decimal::Parse("1.99"));
    EXPECT_EQ(info.FirstSale, 25);
}

} // namespace
} // namespace Metagame::Store

/*
 * Checks how a product table imported from sheet text answers a lookup by items row, lists its
 * store definitions and builds the catalogue that the billing service registers. The fixture
 * imports the same four rows before each test, and the tests read the resulting table without
 * changing it. The last test also works on the process-wide billing service, so it resets that
 * service at its start and at its end.
 */
#include "metagame/offers/BillingProductsConfig.h"

#include "tests/metagame/offers/OfferSheets.h"

#include "platform/sdk/billing/BillingService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Sdk::Billing::BillingProductType;
using Metagame::Offers::OfferItemsModel;
using Metagame::Offers::StoreProductInfo;

class BillingProductsConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The third row repeats the first row's id with other store ids and another kind, so a
        // lookup that took the later row would show. The fourth gives its kind as the number 2,
        // which must read as NonConsumable.
        imported = sheets.Import(OffersTest::OffersHeader, OffersTest::ItemsHeader,
                                 std::string(OffersTest::ProductsHeader) +
                                     "com.halvo.game.gems_small,ios.gems_small,gp.gems_small,Consumable\n"
                                     "com.halvo.game.quarry_level_2,ios.quarry,gp.quarry,NonConsumable\n"
                                     "com.halvo.game.gems_small,ios.second,gp.second,Subscription\n"
                                     "com.halvo.game.unpriced,ios.unpriced,gp.unpriced,2\n");
        // A fatal failure here makes gtest skip the test body, which is why the tests use the
        // pointer unchecked.
        ASSERT_NE(imported.products, nullptr);
    }

    OffersTest::OfferSheets sheets;
    Metagame::Offers::OffersSheetsImport::Imported imported;
};

TEST_F(BillingProductsConfigTest, TheProductOfAnItemsRowIsTheFirstWithItsId) {
    const auto* product = imported.products->GetProduct(OfferItemsModel("Items_A", "com.halvo.game.gems_small", 0, {}));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->productIDAppstore(), "ios.gems_small");
    EXPECT_EQ(imported.products->GetProduct(OfferItemsModel("Items_B", "com.halvo.game.none", 0, {})), nullptr);
    EXPECT_EQ(imported.products->GetProduct(OfferItemsModel::empty()), nullptr);
}

TEST_F(BillingProductsConfigTest, StoreInfoIsEveryRowsDefinitionInTableOrder) {
    // Repeated ids are not merged: index 2 is the second gems_small row, with its own Subscription
    // kind.
    const std::vector<StoreProductInfo> info = imported.products->GetStoreInfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0], (StoreProductInfo{"com.halvo.game.gems_small", "ios.gems_small", "gp.gems_small",
                                         BillingProductType::Consumable}));
    EXPECT_EQ(info[1].productType, BillingProductType::NonConsumable);
    EXPECT_EQ(info[2].productType, BillingProductType::Subscription);
    EXPECT_EQ(info[3].productType, BillingProductType::NonConsumable) << "a number names the kind too";
    EXPECT_EQ(imported.products->data[1].iapProductInfo(), info[1]);
}

TEST_F(BillingProductsConfigTest, TheStoreRegistersTheDefinitionsItHasPricesFor) {
    Engine::Sdk::Billing::BillingService::Reset();
    Engine::Sdk::Billing::BillingCatalogue prices;
    // The quarry is priced as Consumable while the table says NonConsumable, so the kind found in
    // the catalogue tells which source it came from.
    prices._products = {{"com.halvo.game.gems_small", BillingProductType::Consumable, "75,00 ₽", "75.00"},
                        {"com.halvo.game.quarry_level_2", BillingProductType::Consumable, "149,00 ₽", "149.00"}};
    const auto catalogue = imported.products->GetStoreCatalogue(&prices);
    ASSERT_EQ(catalogue->_products.size(), 4u);
    EXPECT_EQ(catalogue->_products[1]._type, BillingProductType::NonConsumable) << "the table's kind, not the price's";
    EXPECT_EQ(catalogue->_products[1]._priceText, "149,00 ₽");
    EXPECT_EQ(catalogue->_isoCurrencyCode, "RUB");

    auto& store = Engine::Sdk::Billing::BillingService::Instance();
    store.AddProducts(*catalogue);
    // Four catalogue entries leave two registered ids: the repeated gems_small counts once and the
    // unpriced product is left out.
    EXPECT_EQ(store.registeredIds(),
              (std::vector<std::string>{"com.halvo.game.gems_small", "com.halvo.game.quarry_level_2"}));
    EXPECT_TRUE(imported.products->GetStoreCatalogue(nullptr)->_products[0]._amount.empty()) << "no prices, unpriced";
    Engine::Sdk::Billing::BillingService::Reset();
}

} // namespace

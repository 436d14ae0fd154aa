/*
 * Follows the billing path from the root's catalogue through start-up and the facade's
 * initialisation to the filled product list and one purchase. The order matters: the catalogue is
 * set before InitBaseData registers its ids, and the facade lists products only once its
 * initialisation has completed. Both asynchronous calls need the main thread context drained
 * before their result is read.
 */
#include "tests/data/root/GlobalDataTestSupport.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/sdk/billing/BillingService.h"

#include <gtest/gtest.h>

#include <memory>

namespace Data {
namespace {

using namespace Engine::Sdk::Billing;

class BillingFacadeTest : public Testing::GlobalDataFixture {
protected:
    BillingFacadeTest() {
        // The service is one instance for the whole process, so what earlier tests registered or
        // bought must not reach the id list and the call count checked below.
        BillingService::Reset();
        catalogue->_products = {{"gems_small", BillingProductType::Consumable, "75,00 ₽", "75.00"},
                                {"vip", BillingProductType::Subscription, "299,00 ₽", "299.00"}};
    }
    // Owned by the fixture; the root gets a plain pointer. Members are initialised before the
    // constructor's body runs, so the body can already fill it.
    std::unique_ptr<BillingCatalogue> catalogue = std::make_unique<BillingCatalogue>();
};

TEST_F(BillingFacadeTest, TheRootRegistersItsCatalogueAndItsProductsFillTheProductList) {
    GlobalData& data = Create();
    data._billingCatalogue = catalogue.get();
    data.InitBaseData();
    EXPECT_EQ(BillingService::Instance().registeredIds(), (std::vector<std::string>{"gems_small", "vip"}));

    BillingFacade& facade = data.GetBillingFacade();
    EXPECT_TRUE(facade.PurchaseStoreProducts().empty()) << "nothing is listed before an initialisation";
    Engine::Task<BillingInitStatus> init = facade.InitializeAsyncWizard();
    Engine::MainThreadContext::Main().Drain();
    ASSERT_EQ(init.GetResult(), BillingInitStatus::Success);

    // Set before Fill, so that the product made for "vip" reports the trial. "gems_small" has no
    // subscription and keeps the default info.
    BillingService::Instance().SetSubscription("vip", {BillingSubscriptionStatus::FreeTrial, std::nullopt});
    Metagame::IAPProducts& products = data.GetIAPProducts();
    products.Fill(facade.PurchaseStoreProducts());
    // The localized text keeps its decimal comma and currency sign, while the price itself is
    // compared as the number 75.
    const Metagame::PriceInfo price = products.GetPrice("gems_small");
    EXPECT_EQ(price.PriceState, Metagame::PriceState::Valid);
    EXPECT_EQ(price.LocalizedPrice, "75,00 ₽");
    EXPECT_EQ(price.Price, Runtime::Decimal(75));
    EXPECT_EQ(price.IsoCurrencyCode, "RUB");
    ASSERT_NE(products.GetProduct("vip"), nullptr);
    EXPECT_EQ(products.GetProduct("vip")->subscriptionInfo().Status, BillingSubscriptionStatus::FreeTrial);
    EXPECT_EQ(products.GetProduct("gems_small")->subscriptionInfo(), SubscriptionInfo{});

    Engine::Task<PurchaseStatus> bought = facade.PurchaseAsyncWizard("gems_small");
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(bought.GetResult(), PurchaseStatus::Success);
    EXPECT_EQ(BillingService::Instance().CountCalls("Purchase:gems_small"), 1);
}

} // namespace
} // namespace Data

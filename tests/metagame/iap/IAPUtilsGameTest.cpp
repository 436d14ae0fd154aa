/*
 * Runs a product request and two purchases through IAPUtils without passing a host, so they have
 * to find their services through the GlobalData root. The test puts its own catalogue and
 * connectivity check into the root, initialises it, fetches the product list and buys from it,
 * first online and then offline. The steps build on one another: the purchase needs the product
 * that the list request delivered.
 */
#include "metagame/iap/IAPUtils.h"

#include "tests/data/root/GlobalDataTestSupport.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/sdk/billing/BillingService.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame::IAP {
namespace {

using namespace Engine::Sdk::Billing;

// The connectivity check as the scene sets it, answering as scripted instead of asking a site.
class ScriptedInternetCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    // Overriding one overload hides the others of the base class, which is why the using
    // declaration above brings them back.
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(online); }
    bool online = true;
};

class IAPUtilsGameTest : public Data::Testing::GlobalDataFixture {
protected:
    IAPUtilsGameTest() {
        BillingService::Reset();
        // The subscription is listed last, because the test later reads it as the last of the
        // store's products.
        catalogue->_products = {{"gems_small", BillingProductType::Consumable, "75,00 ₽", "75.00"},
                                {"vip", BillingProductType::Subscription, "299,00 ₽", "299.00"}};
    }

    std::unique_ptr<BillingCatalogue> catalogue = std::make_unique<BillingCatalogue>();
    std::unique_ptr<ScriptedInternetCheck> check = std::make_unique<ScriptedInternetCheck>();
};

// The requests of the running game: the root's connectivity check and store facade, and the game's analytics.
TEST_F(IAPUtilsGameTest, TheGamesProductListAndPurchaseGoThroughTheGlobalDataRoot) {
    Data::GlobalData& data = Create();
    // The root receives plain pointers while the fixture keeps ownership. Both are set before
    // InitBaseData, so they are in place for the whole initialisation.
    data._billingCatalogue = catalogue.get();
    data._checkInternet = check.get();
    data.InitBaseData();
    Drain();

    GameProductInfo products;
    // The request only delivers the list; this callback stores it in the root, and that is what
    // makes IsValid true below.
    products.SuccsessAction = [&](const GameProductInfo::Products& listed) { data.GetIAPProducts().Fill(listed); };
    IAPUtils::GetProducts(products);
    ASSERT_TRUE(
        Halvo::Testing::DrainUntil([&] { return data.GetIAPProducts().IsValid(); }, Halvo::Testing::ForWorker()));
    EXPECT_EQ(data.GetIAPProducts().GetPrice("vip").LocalizedPrice, "299,00 ₽");

    std::vector<std::string> calls;
    GameBuyItemInfo buy;
    buy.Product = data.GetIAPProducts().GetProduct("vip");
    buy.BaseProdID = "vip";
    buy.LastMissionID = IAPUtils::GetLastMissionID(data.GetGameProgress());
    buy.SuccsessAction = [&] { calls.push_back("success"); };
    buy.FailureAction = [&] { calls.push_back("failure"); };
    buy.RefreshAction = [&] { calls.push_back("refresh"); };
    IAPUtils::BuyItem(buy);
    // Two calls are awaited because a purchase ends with its result and then a refresh. The
    // comparison below also fixes that order.
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return calls.size() == 2; }, Halvo::Testing::ForWorker()));
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "refresh"}));
    // Drain hands over the events reported since the previous Drain, so the later one does not see
    // this purchase again.
    const std::vector<Data::Testing::ReportedEvent> bought = Named(Drain(), "buy_item_in_iap_store");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].Get<std::string>("ItemID"), "vip");
    EXPECT_EQ(bought[0].Get<std::string>("ResultReason"), "Success");
    EXPECT_EQ(BillingService::Instance().Products().back().Subscription.Status, BillingSubscriptionStatus::Subscribed);

    // Off the network the purchase fails without reaching the store or analytics.
    calls.clear();
    check->online = false;
    IAPUtils::BuyItem(buy);
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return calls.size() == 2; }, Halvo::Testing::ForWorker()));
    EXPECT_EQ(calls, (std::vector<std::string>{"failure", "refresh"}));
    EXPECT_TRUE(Named(Drain(), "buy_item_in_iap_store").empty());
    // The count of 1 comes from the online purchase; the offline attempt must not have added to
    // it.
    EXPECT_EQ(BillingService::Instance().CountCalls("Purchase:vip"), 1);
}

} // namespace
} // namespace Metagame::IAP

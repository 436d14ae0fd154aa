#include "platform/sdk/billing/BillingService.h"
#include "platform/sdk/billing/Registration.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

namespace {

using namespace Engine::Sdk::Billing;

class BillingServiceTest : public ::testing::Test {
protected:
    // The members are ready before this body runs, so the service is already the fresh one when
    // the products are added.
    BillingServiceTest() {
        BillingCatalogue catalogue;
        catalogue._products = {{"gems_small", BillingProductType::Consumable, "149,00 ₽", "149.00"},
                               {"vip", BillingProductType::Subscription, "299 ₽", "299"}};
        service.AddProducts(catalogue);
    }

    // Checks that the task is still open, drains the queue and returns the result. The drain runs
    // whatever else is waiting too, so other open tasks may complete with it.
    template <class T> T Answered(const Engine::Task<T>& task) {
        EXPECT_FALSE(task.IsCompleted()) << "the store answers at a later drain, never inside the call";
        Engine::MainThreadContext::Main().Drain();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        for (const BillingProduct& product : service.Products())
            ids.push_back(product.Definition.id);
        return ids;
    }

    // Must stay above the service: members are initialised in the order they are declared, and the
    // store is to be made after the world.
    Halvo::Testing::TestWorld world;
    // A fresh store, made after the world's reset.
    BillingService& service = (BillingService::Reset(), BillingService::Instance());
};

TEST_F(BillingServiceTest, InitialisationRunsAgainAndAFailureKeepsTheList) {
    EXPECT_EQ(service.initStatus(), BillingInitStatus::None);
    EXPECT_TRUE(service.Products().empty());

    service.FailInit(true);
    // The task is kept in a variable so that the status between the call and the drain can be
    // seen.
    Engine::Task<BillingInitStatus> failed = service.Initialize();
    EXPECT_EQ(service.initStatus(), BillingInitStatus::Initializing);
    EXPECT_EQ(Answered(failed), BillingInitStatus::Fail);
    EXPECT_EQ(service.initStatus(), BillingInitStatus::Fail);
    EXPECT_TRUE(service.Products().empty());

    service.FailInit(false);
    EXPECT_EQ(Answered(service.Initialize()), BillingInitStatus::Success);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"gems_small", "vip"}));
    const BillingProduct gems = service.Products().front();
    EXPECT_EQ(gems.Definition.type, BillingProductType::Consumable);
    EXPECT_EQ(gems.MetaData.IsoCurrencyCode, "RUB");
    // The amount is parsed from the plain decimal text, so "149.00" equals 149, while the price
    // string is passed on exactly as the catalogue has it.
    EXPECT_EQ(gems.MetaData.LocalizedPrice, *Runtime::Decimal::Parse("149"));
    EXPECT_EQ(gems.MetaData.LocalizedPriceString, "149,00 ₽");

    // A product registered later is listed from the next initialisation; a failed one keeps the old list.
    BillingCatalogue later;
    later._products = {{"tickets", BillingProductType::Consumable, "99 ₽", "99"}};
    service.AddProducts(later);
    service.FailInit(true);
    EXPECT_EQ(Answered(service.Initialize()), BillingInitStatus::Fail);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"gems_small", "vip"}));
    service.FailInit(false);
    EXPECT_EQ(Answered(service.Initialize()), BillingInitStatus::Success);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"gems_small", "vip", "tickets"}));
    // Two failed and two successful runs: failed ones are counted too.
    EXPECT_EQ(service.CountCalls("Initialize"), 4);
}

TEST_F(BillingServiceTest, OnlyASuccessfulInitialisationNotifiesAndThenTheListIsFilled) {
    std::vector<std::size_t> listedAtNotice;
    // The handler notes the list's length when it is called. Finding 2 below proves that the list
    // is filled before the notice goes out.
    Runtime::ScopedSubscription subscription =
        service.initialized().SubscribeScoped([&] { listedAtNotice.push_back(service.Products().size()); });
    service.FailInit(true);
    Answered(service.Initialize());
    EXPECT_TRUE(listedAtNotice.empty()) << "a failed initialisation is no notice";
    service.FailInit(false);
    Answered(service.Initialize());
    EXPECT_EQ(listedAtNotice, std::vector<std::size_t>{2});
    subscription.Reset();
    Answered(service.Initialize());
    EXPECT_EQ(listedAtNotice.size(), 1u) << "none once the subscription is gone";
}

TEST_F(BillingServiceTest, PurchasesAnswerAsScriptedOrAsTheStoreWould) {
    // Buying before any initialisation gives a status, not an exception.
    EXPECT_EQ(Answered(service.Purchase("gems_small")), PurchaseStatus::FailBillingUnavailable);
    Answered(service.Initialize());

    struct Case {
        const char* name;
        std::string id;
        std::optional<PurchaseStatus> scripted;
        PurchaseStatus answer;
    };
    // The unscripted case comes first, before any status has been set for gems_small. In the last
    // case the scripted success does not help, because a product that is not listed is refused
    // first.
    const std::vector<Case> cases = {
        {"unscripted", "gems_small", std::nullopt, PurchaseStatus::Success},
        {"cancelled", "gems_small", PurchaseStatus::FailUserCancelled, PurchaseStatus::FailUserCancelled},
        {"declined", "gems_small", PurchaseStatus::FailPaymentDeclined, PurchaseStatus::FailPaymentDeclined},
        {"not listed", "gems_huge", PurchaseStatus::Success, PurchaseStatus::FailProductUnavailable},
    };
    for (const Case& c : cases) {
        if (c.scripted)
            service.SetPurchaseStatus(c.id, *c.scripted);
        EXPECT_EQ(Answered(service.Purchase(c.id)), c.answer) << c.name;
    }
    // Three purchases from the table and the one refused before initialisation make four.
    EXPECT_EQ(service.CountCalls("Purchase:gems_small"), 4);
    EXPECT_EQ(service.CountCalls("Purchase:gems_huge"), 1);

    // An initialisation under way keeps the store open for purchases.
    service.SetPurchaseStatus("gems_small", PurchaseStatus::Success);
    // Left undrained, so the purchase is made while the status is not yet Success. The drain
    // inside Answered then completes both tasks, which is why the result can be read on the last
    // line.
    Engine::Task<BillingInitStatus> again = service.Initialize();
    EXPECT_EQ(Answered(service.Purchase("gems_small")), PurchaseStatus::Success);
    EXPECT_EQ(again.GetResult(), BillingInitStatus::Success);
}

TEST_F(BillingServiceTest, HeldAnswersWaitAndASecondPurchaseFindsOnePending) {
    Answered(service.Initialize());
    service.HoldAnswers(true);
    Engine::Task<PurchaseStatus> first = service.Purchase("gems_small");
    // It is for another product and still collides, so one open purchase blocks the whole store
    // and not just its own item.
    Engine::Task<PurchaseStatus> second = service.Purchase("vip");
    Engine::MainThreadContext::Main().Drain();
    EXPECT_FALSE(first.IsCompleted());
    // The refusal is held back as well, so two answers are waiting.
    EXPECT_EQ(service.heldAnswers(), 2u);

    service.ReleaseAnswers();
    // Releasing only puts the answers in the queue; they still need a drain to arrive.
    EXPECT_FALSE(first.IsCompleted());
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(first.GetResult(), PurchaseStatus::Success);
    EXPECT_EQ(second.GetResult(), PurchaseStatus::FailExistingPurchasePending);

    service.HoldAnswers(false);
    EXPECT_EQ(Answered(service.Purchase("gems_small")), PurchaseStatus::Success);
}

TEST_F(BillingServiceTest, SubscriptionsReportTheirScriptedStateAndABoughtOneIsSubscribed) {
    Answered(service.Initialize());
    const Runtime::DateTime expiry(2027, 1, 31);
    service.SetSubscription("vip", {BillingSubscriptionStatus::Expired, expiry});
    EXPECT_EQ(service.Products().back().Subscription, (SubscriptionInfo{BillingSubscriptionStatus::Expired, expiry}));
    // A product without a scripted subscription reports the default value.
    EXPECT_EQ(service.Products().front().Subscription, SubscriptionInfo{});

    EXPECT_EQ(Answered(service.Purchase("vip")), PurchaseStatus::Success);
    // Buying changes the status from Expired to Subscribed and keeps the scripted expiry date.
    EXPECT_EQ(service.Products().back().Subscription,
              (SubscriptionInfo{BillingSubscriptionStatus::Subscribed, expiry}));
    EXPECT_TRUE(HasFlag(BillingSubscriptionStatus::Subscribed | BillingSubscriptionStatus::FreeTrial,
                        BillingSubscriptionStatus::FreeTrial));
    // Asking for None gives false, so it cannot be used to test for the absence of flags.
    EXPECT_FALSE(HasFlag(BillingSubscriptionStatus::Subscribed, BillingSubscriptionStatus::None));
}

TEST_F(BillingServiceTest, CatalogueEntriesWithoutIdOrDecimalAmountAreSkipped) {
    Runtime::LogCapture log;
    BillingCatalogue bad;
    // The amount "1,5" is refused because of its comma. The third entry repeats a known id and
    // replaces that product.
    bad._products = {{"", BillingProductType::Consumable, "1 ₽", "1"},
                     {"broken", BillingProductType::Consumable, "1 ₽", "1,5"},
                     {"gems_small", BillingProductType::Consumable, "199 ₽", "199"}};
    service.AddProducts(bad);
    // The replaced product keeps its place in front of vip, and the new price is listed after the
    // next initialisation.
    EXPECT_EQ(service.registeredIds(), (std::vector<std::string>{"gems_small", "vip"}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "'broken' skipped"));
    Answered(service.Initialize());
    EXPECT_EQ(service.Products().front().MetaData.LocalizedPriceString, "199 ₽");
}

TEST_F(BillingServiceTest, TheCatalogueIsAnAssetTypeFilesName) {
    RegisterTypes();
    // The second call shows that registering twice is harmless.
    RegisterTypes();
    const Engine::AssetType* type = Engine::Resources::FindType("BillingCatalogue");
    ASSERT_NE(type, nullptr);
    // Looking up by name and by C++ type must lead to the same entry, hence the comparison of
    // pointers.
    EXPECT_EQ(type, Engine::Resources::FindType(std::type_index(typeid(BillingCatalogue))));
}

} // namespace

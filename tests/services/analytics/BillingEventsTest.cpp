/*
 * Reports purchases, failed purchases, restores and ad revenue through an analytics facade and
 * checks what reaches two adapters, Plain and the revenue-capable Revenue. The fixture builds the
 * facade from a configuration, the report helpers feed it, and the shared journal lists deliveries
 * as adapter:event in order of arrival. A test reports first, ticks the world once and then reads
 * the journal. Purchases and ad revenue are expected as typed records on Revenue, while the other
 * reports arrive at both adapters as named events with parameters.
 */
#include "services/analytics/AdRevenueAnalyticsFacadeExtension.h"
#include "services/analytics/BillingAnalyticsFacadeExtension.h"

#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Halvo::Analytics {
namespace {

using Core::App::BuildType;
using Strings = std::vector<std::string>;

// The parse result is dereferenced unchecked, so the text must be a valid decimal. Starting from
// text avoids a detour through binary floating point, which cannot hold 0.0125 exactly.
Runtime::Decimal Money(const char* text) {
    return *Runtime::Decimal::Parse(text);
}

// The decimal 0.99 and the display text "$0.99" are separate fields, so a test can tell which of
// them an event carries.
AnalyticsStoreProduct Gems() {
    return {"gems_100", "USD", Money("0.99"), "$0.99", "{\"Store\":\"GooglePlay\"}", "payload-1"};
}

class BillingEventsTest : public Testing::AnalyticsTest {
protected:
    // Hides the base function of the same name, so the base version has to be called with its
    // class name. The defaults describe a build in which purchase records are sent.
    AnalyticsFacade& MakeFacade(BuildType buildType = BuildType::Release, bool onlyOnRelease = true) {
        // Order matters here: an event that goes to both adapters is expected from Plain first,
        // then from Revenue.
        HalvoAnalyticsConfig config = ConfigWith({{.name = "Plain"}, {.name = "Revenue", .revenueCapable = true}});
        config._buildInfo.buildType = buildType;
        config._purchaseEventOnlyOnRelease = onlyOnRelease;
        return AnalyticsTest::MakeFacade(std::move(config));
    }
};

struct PurchaseBuildCase {
    const char* name;
    BuildType buildType;
    bool onlyOnRelease;
    bool purchaseSent;

    // GoogleTest finds this by argument-dependent lookup and prints the case name on a failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const PurchaseBuildCase& c, std::ostream* os) { *os << c.name; }
};

class PurchaseByBuildTest : public BillingEventsTest, public ::testing::WithParamInterface<PurchaseBuildCase> {};

TEST_P(PurchaseByBuildTest, PurchaseGoesOnlyAsRecordAndInternalRevenueAlwaysAsPlainEvent) {
    AnalyticsFacade& facade = MakeFacade(GetParam().buildType, GetParam().onlyOnRelease);
    // The final true must come back as sendReceipt on the purchase record.
    ReportPurchase(facade, Gems(), StoreType::GooglePlay, true);
    world.Tick();

    Strings expected;
    // The record precedes the plain events. A Release build expects Revenue:purchase,
    // Plain:InternalRevenue, Revenue:InternalRevenue; a restricted Debug build expects just the
    // last two.
    if (GetParam().purchaseSent)
        expected.push_back("Revenue:purchase");
    expected.insert(expected.end(), {"Plain:InternalRevenue", "Revenue:InternalRevenue"});
    EXPECT_EQ(journal->EventNames(), expected);

    // The last delivery is Revenue:InternalRevenue whether or not a purchase record was sent, so
    // this check holds for all four builds.
    const Testing::Delivery& internal = journal->deliveries.back();
    // The price here is the display text, whereas the purchase record further down carries the
    // decimal.
    EXPECT_EQ(internal.parameters, (AnalyticsParameters{{"Id", std::string("gems_100")},
                                                        {"Currency", std::string("USD")},
                                                        {"Price", std::string("$0.99")},
                                                        {"Store", std::string("GooglePlay")}}));
    // Without a purchase record the first delivery is an InternalRevenue event, which has no
    // product to dereference.
    if (!GetParam().purchaseSent)
        return;
    const AnalyticsBillingProduct& product = *journal->deliveries.front().product;
    EXPECT_EQ(product.id, "gems_100");
    EXPECT_EQ(product.price, Money("0.99"));
    EXPECT_EQ(product.currency, "USD");
    EXPECT_EQ(product.receipt, "{\"Store\":\"GooglePlay\"}");
    EXPECT_TRUE(product.sendReceipt);
    EXPECT_EQ(product.payload, "payload-1");
    EXPECT_EQ(product.location, std::nullopt);
}

// With the restriction on, Debug and None both hold the record back and Release sends it. With it
// off, Debug sends it too.
INSTANTIATE_TEST_SUITE_P(Builds, PurchaseByBuildTest,
                         ::testing::Values(PurchaseBuildCase{"Release", BuildType::Release, true, true},
                                           PurchaseBuildCase{"Debug", BuildType::Debug, true, false},
                                           PurchaseBuildCase{"None", BuildType::None, true, false},
                                           PurchaseBuildCase{"DebugWhenAllowed", BuildType::Debug, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BillingEventsTest, TwoPurchasesInOneFrameArriveInOrderWithTheirOwnValues) {
    AnalyticsFacade& facade = MakeFacade();
    AnalyticsStoreProduct second = Gems();
    // The id and the decimal price change but the display text stays "$0.99", so the expected 4.99
    // can come only from the decimal.
    second.id = "gems_500";
    second.localizedPrice = Money("4.99");
    ReportPurchase(facade, Gems(), StoreType::GooglePlay, false);
    ReportPurchase(facade, second, StoreType::GooglePlay, false);
    world.Tick();

    // Each purchase also produces InternalRevenue events. They carry no product, so the filter
    // leaves exactly the two records.
    std::vector<std::pair<std::string, Runtime::Decimal>> purchases;
    for (const Testing::Delivery& delivery : journal->deliveries)
        if (delivery.product)
            purchases.emplace_back(delivery.product->id, delivery.product->price);
    EXPECT_EQ(purchases, (std::vector<std::pair<std::string, Runtime::Decimal>>{{"gems_100", Money("0.99")},
                                                                                {"gems_500", Money("4.99")}}));
}

TEST_F(BillingEventsTest, FailedAndRestoredPurchasesArePlainEventsWithNamedValues) {
    AnalyticsFacade& facade = MakeFacade();
    ReportPurchaseFail(facade, "gems_100", StoreType::AppleAppStore,
                       Engine::Sdk::Billing::PurchaseStatus::FailUserCancelled);
    ReportRestore(facade, Gems(), StoreType::Backend);
    world.Tick();

    EXPECT_EQ(journal->EventNames(), (Strings{"Plain:PurchaseFail", "Revenue:PurchaseFail", "Plain:PurchaseRestore",
                                              "Revenue:PurchaseRestore"}));
    // Entries 0 and 2 are the Plain copies of the two events. Store and failure reason travel as
    // enumerator names, not numbers.
    EXPECT_EQ(journal->deliveries[0].parameters,
              (AnalyticsParameters{{"Id", std::string("gems_100")},
                                   {"Store", std::string("AppleAppStore")},
                                   {"PurchaseFailReason", std::string("FailUserCancelled")}}));
    // A restore sends its price as the float 0.99f, unlike InternalRevenue, which sends the text
    // "$0.99".
    EXPECT_EQ(journal->deliveries[2].parameters, (AnalyticsParameters{{"Id", std::string("gems_100")},
                                                                      {"Currency", std::string("USD")},
                                                                      {"Price", 0.99f},
                                                                      {"Store", std::string("Backend")}}));
}

TEST_F(BillingEventsTest, AdRevenueGoesAsRecordToRevenueAdaptersOnly) {
    AnalyticsFacade& facade = MakeFacade();
    ReportAdRevenue(facade, Money("0.0125"), "USD", "unit-1", "network-1", "placement-1", "estimated");
    ReportAdRevenue(facade, Money("0.5"), "EUR");
    world.Tick();

    // This has to be a fatal check, because the lines below index two deliveries and dereference
    // their records.
    ASSERT_EQ(journal->EventNames(), (Strings{"Revenue:adRevenue", "Revenue:adRevenue"}));
    const AnalyticsAdRevenue& full = *journal->deliveries[0].adRevenue;
    EXPECT_EQ(full.Revenue(), Money("0.0125"));
    EXPECT_EQ(full.IsoCurrencyCode(), "USD");
    EXPECT_EQ(full.AdUnitId(), "unit-1");
    EXPECT_EQ(full.AdNetwork(), "network-1");
    EXPECT_EQ(full.AdPlacementId(), "placement-1");
    EXPECT_EQ(full.Precision(), "estimated");
    // Details left out of the call arrive as nullopt, not as empty strings.
    const AnalyticsAdRevenue& shortForm = *journal->deliveries[1].adRevenue;
    EXPECT_EQ(shortForm.Revenue(), Money("0.5"));
    EXPECT_EQ(shortForm.AdNetwork(), std::nullopt);
    EXPECT_EQ(shortForm.AdUnitId(), std::nullopt);
    EXPECT_EQ(shortForm.AdPlacementId(), std::nullopt);
    EXPECT_EQ(shortForm.Precision(), std::nullopt);
}

TEST_F(BillingEventsTest, SpecialNamesWithoutTheirTypedParametersGoOutAsPlainEvents) {
    AnalyticsFacade& facade = MakeFacade();
    // The event name alone does not make a record: these ordinary parameters lack the typed form,
    // so both reports go to Plain as well as Revenue.
    facade.Report("AdRevenue")->AddParam("Revenue", 0.5f).AddParam("IsoCurrencyCode", "USD");
    facade.Report("Purchase")->AddParam("Id", "gems").AddParam("Price", Money("1")).AddParam("Currency", "USD");
    world.Tick();

    EXPECT_EQ(journal->EventNames(),
              (Strings{"Plain:AdRevenue", "Revenue:AdRevenue", "Plain:Purchase", "Revenue:Purchase"}));
    // Entry 2 is Plain:Purchase, which must still hold Id, Price and Currency.
    EXPECT_EQ(journal->deliveries[2].parameters.size(), 3u) << "an unclaimed purchase keeps its parameters";
}

} // namespace
} // namespace Halvo::Analytics

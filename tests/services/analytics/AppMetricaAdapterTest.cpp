/*
 * Checks what AppMetricaAdapter passes to the AppMetrica SDK by activating the shared client and
 * reading back the calls it recorded, filtered by type. Purchases get the most attention, because
 * the store receipt has to be unpacked from nested JSON and a malformed one must stop the report.
 * One test goes through the facade to show that such a failure stays with this adapter.
 */
#include "services/analytics/AppMetricaAdapter.h"
#include "services/analytics/AppMetricaEventAdapterConfig.h"
#include "services/analytics/BillingAnalyticsFacadeExtension.h"

#include "AnalyticsTestSupport.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Halvo::Analytics {
namespace {

namespace Sdk = ::Engine::Sdk::Analytics;

const std::string purchaseData = R"({"orderId":"GPA.1","productId":"gems_100"})";
// JSON inside JSON inside JSON: Payload is a string holding an object, whose Json is again a
// string holding purchaseData. In this raw literal the innermost quotes are written as three
// backslashes and a quote; parsing the outer object leaves one backslash and the quote, and
// parsing Payload leaves the bare quote. The adapter must stop there and pass the Json text on
// unparsed.
const std::string validReceipt =
    R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{\"Json\":\"{\\\"orderId\\\":\\\"GPA.1\\\",\\\"productId\\\":\\\"gems_100\\\"}\",\"Signature\":\"c2lnbg==\"}"})";

// Only the receipt and the send flag vary; the rest is fixed so that tests can compare with
// literals.
AnalyticsBillingProduct Product(std::optional<std::string> receipt, bool sendReceipt) {
    return {"gems_100", *Runtime::Decimal::Parse("0.99"), "USD", std::move(receipt), std::nullopt, sendReceipt,
            "payload-1"};
}

class AppMetricaAdapterTest : public Testing::AnalyticsTest {
protected:
    // The base constructor has already reset the SDK, so each test activates a client without
    // earlier calls.
    AppMetricaAdapterTest() { client().Activate({.apiKey = "key"}); }

    static Sdk::AppMetricaClient& client() { return Sdk::AppMetrica::Instance(); }
    // Picks the recorded calls that hold a T, in the order they were made, and returns copies.
    template <class T> std::vector<T> CallsOf() const {
        std::vector<T> found;
        for (const Sdk::AppMetricaCall& call : client().calls())
            if (const T* typed = std::get_if<T>(&call))
                found.push_back(*typed);
        return found;
    }

    AppMetricaAdapter adapter;
};

TEST_F(AppMetricaAdapterTest, PlainEventsKeepTheirNameAndTypedParameters) {
    const AnalyticsParameters parameters = {{"level", 3}, {"hero", std::string("Ilya")}, {"won", true}};
    adapter.ReportEvent("level_end", parameters);

    std::vector<Sdk::AppMetricaEventCall> events = CallsOf<Sdk::AppMetricaEventCall>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_end");
    EXPECT_EQ(events[0].parameters, parameters);
}

struct ReceiptCase {
    const char* name;
    std::optional<std::string> receipt;
    bool sendReceipt;
    // A value of {} means a receipt that is present with its fields unset, not a missing receipt.
    Sdk::AppMetricaReceipt expected;

    friend void PrintTo(const ReceiptCase& c, std::ostream* os) { *os << c.name; }
};

class AppMetricaReceiptTest : public AppMetricaAdapterTest, public ::testing::WithParamInterface<ReceiptCase> {};

TEST_P(AppMetricaReceiptTest, RevenueCarriesThePriceAndTheReceiptOnlyWhenAskedFor) {
    adapter.ReportPurchase(Product(GetParam().receipt, GetParam().sendReceipt));

    std::vector<Sdk::AppMetricaRevenue> revenues = CallsOf<Sdk::AppMetricaRevenue>();
    ASSERT_EQ(revenues.size(), 1u);
    // The price starts as a decimal and reaches the SDK as a floating point number, hence the
    // tolerant comparison.
    EXPECT_DOUBLE_EQ(revenues[0].price, 0.99);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].receipt, GetParam().expected) << "the receipt is always present";
    EXPECT_EQ(revenues[0].payload, "payload-1");
    EXPECT_EQ(revenues[0].quantity, std::nullopt);
    // The product has the id gems_100, but the adapter does not fill this field.
    EXPECT_EQ(revenues[0].productID, std::nullopt);
}

// With the flag on, an empty or absent receipt is no error: the revenue goes out with an empty
// receipt, as it does with the flag off. In the last case Json is the plain text "data", which is
// passed on as it is, and the missing signature stays unset.
INSTANTIATE_TEST_SUITE_P(
    Receipts, AppMetricaReceiptTest,
    ::testing::Values(ReceiptCase{"Sent", validReceipt, true, {purchaseData, "c2lnbg==", std::nullopt}},
                      ReceiptCase{"NotAskedFor", validReceipt, false, {}},
                      ReceiptCase{"Empty", std::string(), true, {}}, ReceiptCase{"Absent", std::nullopt, true, {}},
                      ReceiptCase{"PayloadWithoutSignature",
                                  R"({"Payload":"{\"Json\":\"data\"}"})",
                                  true,
                                  {"data", std::nullopt, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppMetricaAdapterTest, AReceiptThatIsNotTheExpectedJsonReportsNothing) {
    // Each text fails at a different step: the outer text is not JSON, Payload is missing, Payload
    // is empty, Payload is not JSON, and Json is a number instead of a string.
    const std::string badReceipts[] = {"not json", R"({"Store":"GooglePlay"})", R"({"Payload":""})",
                                       R"({"Payload":"not json"})", R"({"Payload":"{\"Json\":42}"})"};
    for (const std::string& receipt : badReceipts) {
        SCOPED_TRACE(receipt);
        EXPECT_THROW(adapter.ReportPurchase(Product(receipt, true)), std::invalid_argument);
    }
    // The receipt is read before the SDK is called, so a failure leaves no half-filled revenue
    // record.
    EXPECT_TRUE(CallsOf<Sdk::AppMetricaRevenue>().empty());
}

TEST_F(AppMetricaAdapterTest, ABadReceiptThroughTheFacadeIsLoggedAndOtherAdaptersStillGetThePurchase) {
    HalvoAnalyticsConfig config = ConfigWith({{.name = "Other", .revenueCapable = true}});
    // Put at the front, so that the exception comes before the other adapter's turn.
    config._eventAdapterConfigs.insert(config._eventAdapterConfigs.begin(),
                                       std::make_shared<AppMetricaEventAdapterConfig>());
    AnalyticsFacade& facade = MakeFacade(std::move(config));
    Runtime::LogCapture log;
    // One purchase gives two events, the purchase itself and InternalRevenue. The receipt matters
    // only to the first.
    ReportPurchase(facade, {"gems_100", "USD", *Runtime::Decimal::Parse("0.99"), "$0.99", "not json", ""},
                   StoreType::GooglePlay, true);
    world.Tick();

    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "AppMetrica failed on the event Purchase"));
    EXPECT_TRUE(CallsOf<Sdk::AppMetricaRevenue>().empty());
    EXPECT_EQ(journal->EventNames(), (std::vector<std::string>{"Other:purchase", "Other:InternalRevenue"}));
    // The facade uses its own adapter, not the fixture's, but both talk to the shared client, so
    // its calls show up here. InternalRevenue still arrives after the failed purchase.
    std::vector<Sdk::AppMetricaEventCall> events = CallsOf<Sdk::AppMetricaEventCall>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "InternalRevenue");
}

TEST_F(AppMetricaAdapterTest, AdRevenueCopiesEveryGivenField) {
    adapter.ReportAdRevenue({*Runtime::Decimal::Parse("0.0125"), "USD", "network-1", "unit-1", "placement-1", "exact"});
    // Only the amount and currency are given, so the optional fields must stay unset rather than
    // become empty strings.
    adapter.ReportAdRevenue(
        {*Runtime::Decimal::Parse("0.5"), "EUR", std::nullopt, std::nullopt, std::nullopt, std::nullopt});

    std::vector<Sdk::AppMetricaAdRevenue> records = CallsOf<Sdk::AppMetricaAdRevenue>();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].adRevenue, *Runtime::Decimal::Parse("0.0125"));
    EXPECT_EQ(records[0].currency, "USD");
    EXPECT_EQ(records[0].adNetwork, "network-1");
    EXPECT_EQ(records[0].adUnitId, "unit-1");
    EXPECT_EQ(records[0].adPlacementId, "placement-1");
    EXPECT_EQ(records[0].precision, "exact");
    // The six values given above have no counterpart for this field or the three after it, so they
    // stay unset.
    EXPECT_EQ(records[0].adType, std::nullopt);
    EXPECT_EQ(records[0].adUnitName, std::nullopt);
    EXPECT_EQ(records[0].adPlacementName, std::nullopt);
    EXPECT_EQ(records[0].payload, std::nullopt);
    EXPECT_EQ(records[1].adNetwork, std::nullopt);
}

TEST_F(AppMetricaAdapterTest, TheUserIdIsTheDeviceIdAnsweredByTheSdk) {
    client().SetDeviceId("metrica-7");
    Engine::Task<std::string> id = adapter.RequestUserId();
    EXPECT_FALSE(id.IsCompleted()) << "the SDK answers later";
    // Runs the pending work until the SDK has answered; the task cannot complete before that.
    ASSERT_TRUE(Engine::DrainUntilCompleted(id));
    EXPECT_EQ(id.GetResult(), "metrica-7");
}

TEST_F(AppMetricaAdapterTest, AFailingDeviceIdRequestYieldsAnEmptyId) {
    client().FailDeviceIdRequests(Sdk::AppMetricaRequestDeviceIDError::Network);
    Runtime::LogCapture log;
    Engine::Task<std::string> id = adapter.RequestUserId();
    ASSERT_TRUE(Engine::DrainUntilCompleted(id));
    EXPECT_EQ(id.GetResult(), "");
    // Checked before the reset, because the same log capture also covers the second half, where an
    // error is expected.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u) << "an answered error is not a failure of the request";

    // The reset leaves the SDK inactive. The request then completes at once, without draining,
    // again with an empty id but this time with a logged error.
    Sdk::AppMetrica::Reset();
    Engine::Task<std::string> inactive = adapter.RequestUserId();
    ASSERT_TRUE(inactive.IsCompletedSuccessfully());
    EXPECT_EQ(inactive.GetResult(), "");
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "App metrica id request error"));
}

} // namespace
} // namespace Halvo::Analytics

/*
 * Runs the purchase and product-list calls of IAPUtils against a scripted billing store and checks
 * which callbacks fire, in which order, and what the host's analytics records. A test fills a
 * request, passes it on with the host and drains the main-thread queue before it looks at the
 * outcome. The fixture's tracked callbacks append to one shared list, so an expected vector fixes
 * the order as well as the set of calls. Holding the store's answers opens the gap in which a
 * request can be bought again, disposed or destroyed. The last test needs no store and checks the
 * two helpers that pick the IDs to report.
 */
#include "metagame/iap/IAPUtils.h"

#include "tests/metagame/iap/IAPTestSupport.h"

#include "data/models/GameProgressModel.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Metagame::IAP {
namespace {

using namespace Engine::Sdk::Billing;
using Strings = std::vector<std::string>;
using Parameters = std::vector<std::pair<std::string, Halvo::Analytics::AnalyticsParameterValue>>;

class IAPUtilsTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the products go into the store that
    // was just reset.
    IAPUtilsTest() {
        BillingCatalogue catalogue;
        // The product-list test expects these IDs in this order, as "gems_small,vip".
        catalogue._products = {{"gems_small", BillingProductType::Consumable, "75,00 ₽", "75.00"},
                               {"vip", BillingProductType::Subscription, "299,00 ₽", "299.00"}};
        store.AddProducts(catalogue);
    }

    void Drain() { Engine::MainThreadContext::Main().Drain(); }
    // The store's listed product, as callers take it from the product list.
    std::shared_ptr<const IBillingProduct> Listed(const std::string& id) {
        // Initialises at most until the store has succeeded once; later lookups read the list
        // without another initialisation or drain. A test that holds answers therefore makes its
        // first lookup before it starts holding them.
        if (store.initStatus() != BillingInitStatus::Success) {
            host->facade.InitializeAsyncWizard();
            Drain();
        }
        for (const auto& product : host->facade.PurchaseStoreProducts())
            if (product->definitionId() == id)
                return product;
        // An unknown ID gives null, which a request would carry as having no product.
        return nullptr;
    }
    // A request whose callbacks write their names, tagged, into `calls`.
    void Track(GameBuyItemInfo& info, const std::string& tag = "") {
        // The tag is copied into each callback, so tracking the same request again with another
        // tag leaves copies of the earlier callbacks with their old tag. The callbacks also hold
        // the fixture, which outlives the requests because those are locals of the test bodies.
        info.SuccsessAction = [this, tag] { calls.push_back(tag + "success"); };
        info.FailureAction = [this, tag] { calls.push_back(tag + "failure"); };
        info.UserCancelAction = [this, tag] { calls.push_back(tag + "cancel"); };
        info.RefreshAction = [this, tag] { calls.push_back(tag + "refresh"); };
        info.FadeinAction = [this, tag] { calls.push_back(tag + "fadein"); };
        info.FadeoutAction = [this, tag] { calls.push_back(tag + "fadeout"); };
    }

    Halvo::Testing::TestWorld world;
    // The comma makes Reset run before Instance is asked for, so the reference is bound to the
    // store as it stands after the reset and nothing scripted by an earlier test is left in it.
    BillingService& store = (BillingService::Reset(), BillingService::Instance());
    std::shared_ptr<Testing::TestHost> host = std::make_shared<Testing::TestHost>();
    Strings calls;
};

// The whole event a purchase of gems_small reports. It is compared as a vector, so the order of
// the parameters counts too. The item, screen and mission repeat what the test below puts in its
// request; the result and its reason vary by row.
Parameters Reported(const std::string& result, const std::string& reason) {
    return {{"Reason", std::string("BuyIAPInStore")},
            {"ItemID", std::string("gems_small")},
            {"BaseItemID", std::string("Store_Gems")},
            {"FromScreen", std::string("ShortOfMoney")},
            {"Result", result},
            {"ResultReason", reason},
            {"MissionID", std::string("01_004_Mission")},
            {"Version", std::string("0.0.8")}};
}

TEST_F(IAPUtilsTest, APurchaseCallsItsCallbacksAndReportsAsTheStoreAnswered) {
    // An empty `scripted` leaves the store's status as it was, and an empty `report` means that no
    // event may be recorded.
    struct Case {
        const char* name;
        bool online;
        bool hasProduct;
        std::optional<PurchaseStatus> scripted;
        bool reportThrows;
        bool refreshThrows;
        Strings calls;
        std::optional<Parameters> report;
    };
    // Once a purchase has started, fadein comes first and fadeout last, with one outcome callback
    // and the refresh between them. Offline there is no fadein, yet failure, refresh and fadeout
    // still run. Without a product no callback runs at all.
    const std::vector<Case> cases = {
        {"offline", false, true, std::nullopt, false, false, {"failure", "refresh", "fadeout"}, std::nullopt},
        {"success",
         true,
         true,
         PurchaseStatus::Success,
         false,
         false,
         {"fadein", "success", "refresh", "fadeout"},
         Reported("True", "Success")},
        {"cancel",
         true,
         true,
         PurchaseStatus::FailUserCancelled,
         false,
         false,
         {"fadein", "cancel", "refresh", "fadeout"},
         Reported("False", "FailUserCancelled")},
        {"another status",
         true,
         true,
         PurchaseStatus::FailPaymentDeclined,
         false,
         false,
         {"fadein", "failure", "refresh", "fadeout"},
         Reported("False", "FailPaymentDeclined")},
        {"restored counts as failure",
         true,
         true,
         PurchaseStatus::SuccessRestore,
         false,
         false,
         {"fadein", "failure", "refresh", "fadeout"},
         Reported("False", "SuccessRestore")},
        {"missing product", true, false, PurchaseStatus::Success, false, false, {}, std::nullopt},
        {"throwing report",
         true,
         true,
         PurchaseStatus::Success,
         true,
         false,
         {"fadein", "success", "refresh", "fadeout"},
         std::nullopt},
        {"throwing refresh",
         true,
         true,
         PurchaseStatus::Success,
         false,
         true,
         {"fadein", "success", "fadeout"},
         Reported("True", "Success")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the calls, the events and the host's switches are set
        // anew for each of them.
        calls.clear();
        host->recorded.events.clear();
        host->online = c.online;
        host->recorded.throws = c.reportThrows;
        if (c.scripted)
            store.SetPurchaseStatus("gems_small", *c.scripted);
        // The store's count grows over all the rows, so each row is judged by the difference it
        // makes.
        const int purchasesBefore = store.CountCalls("Purchase:gems_small");
        // A new capture for each row keeps an error logged by an earlier row from satisfying this
        // one.
        Runtime::LogCapture log;

        GameBuyItemInfo info;
        Track(info);
        // Replaces the tracked refresh, which is why that row's expected calls lack "refresh". The
        // fadeout after it must still run although the refresh threw.
        if (c.refreshThrows)
            info.RefreshAction = [] { throw std::runtime_error("the window is gone"); };
        info.Product = c.hasProduct ? Listed("gems_small") : nullptr;
        info.BaseProdID = "Store_Gems";
        info.FromScreen = "ShortOfMoney";
        info.LastMissionID = "01_004_Mission";
        IAPUtils::BuyItem(info, host);
        Drain();

        EXPECT_EQ(calls, c.calls);
        // The request must be free again on every path: refused for want of a connection or a
        // product, answered, or with a throwing report or refresh.
        EXPECT_FALSE(info.IsPurchasing());
        // The missing-product row is online but has nothing to buy, so it must add 0 purchase
        // calls, just like the offline row.
        const bool reachedStore = c.online && c.hasProduct;
        EXPECT_EQ(store.CountCalls("Purchase:gems_small") - purchasesBefore, reachedStore ? 1 : 0);
        if (c.report) {
            // Stops the test here if the event is absent, since the next lines index into the
            // list.
            ASSERT_EQ(host->recorded.events.size(), 1u);
            EXPECT_EQ(host->recorded.events[0]->name, "buy_item_in_iap_store");
            EXPECT_EQ(host->recorded.events[0]->parameters, *c.report);
        } else {
            EXPECT_TRUE(host->recorded.events.empty());
        }
        // Both exceptions are caught on the way and end as logged errors; neither may escape into
        // the caller or change the purchase's outcome.
        if (c.reportThrows || c.refreshThrows) {
            EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error,
                                     c.reportThrows ? "the report failed: analytics is down" : "the refresh failed"));
        }
    }
}

TEST_F(IAPUtilsTest, ASecondBuyWhileTheFirstWaitsIsRefusedAndTheAnswerRunsTheFirstsCallbacks) {
    GameBuyItemInfo info;
    // Taken before the answers are held, because this first lookup initialises the store and needs
    // that to finish.
    info.Product = Listed("gems_small");
    Track(info, "first ");
    store.HoldAnswers(true);
    IAPUtils::BuyItem(info, host);
    Drain();
    ASSERT_EQ(store.heldAnswers(), 1u);
    EXPECT_TRUE(info.IsPurchasing());

    Runtime::LogCapture log;
    // Overwrites the callbacks on the same request while its first purchase still waits. The
    // answer below runs the "first" ones, so a purchase has to keep the callbacks it started with
    // instead of reading them from the request at the end.
    Track(info, "second ");
    IAPUtils::BuyItem(info, host);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "refused"));
    EXPECT_EQ(store.CountCalls("Purchase:gems_small"), 1) << "one request per purchase";

    store.ReleaseAnswers();
    Drain();
    EXPECT_EQ(calls, (Strings{"first fadein", "first success", "first refresh", "first fadeout"}));
    // The refused second buy reports nothing; the one event belongs to the first purchase.
    EXPECT_EQ(host->recorded.events.size(), 1u);

    // Answered, the request takes the next purchase with the callbacks it holds now.
    calls.clear();
    // From here the store answers directly again, so one drain completes the new purchase.
    store.HoldAnswers(false);
    IAPUtils::BuyItem(info, host);
    Drain();
    EXPECT_EQ(calls, (Strings{"second fadein", "second success", "second refresh", "second fadeout"}));
}

TEST_F(IAPUtilsTest, ARequestDisposedOrDestroyedWhileItsPurchaseWaitsRunsNothingOfIt) {
    GameBuyItemInfo disposed;
    disposed.Product = Listed("gems_small");
    Track(disposed);
    store.HoldAnswers(true);
    IAPUtils::BuyItem(disposed, host);
    {
        GameBuyItemInfo destroyed;
        // Answers are already held here, but the store was initialised by the lookup above, so the
        // list can be read at once.
        destroyed.Product = Listed("vip");
        Track(destroyed);
        // The request goes out of scope right after this call while its purchase is still waiting.
        IAPUtils::BuyItem(destroyed, host);
    }
    disposed.Dispose();
    EXPECT_TRUE(disposed.Product) << "Dispose keeps the request's other fields";
    // Nothing has been drained since the purchases began, so each fadein is run by BuyItem itself
    // before it returns.
    EXPECT_EQ(calls, (Strings{"fadein", "fadein"}));

    calls.clear();
    store.ReleaseAnswers();
    Drain();
    EXPECT_TRUE(calls.empty());
    // One event for the disposed request and one for the destroyed one, so the report may not
    // depend on the request being alive when the answer comes.
    EXPECT_EQ(host->recorded.events.size(), 2u) << "the purchases still report what the store answered";
}

TEST_F(IAPUtilsTest, TheProductListAnswersResponseFirstAndOnceThenTheListOrNoInternet) {
    BillingCatalogue later;
    // Added to the store just before the failing initialisation. The expected list of that row has
    // no "tickets", which shows that it is the list read earlier.
    later._products = {{"tickets", BillingProductType::Consumable, "99,00 ₽", "99.00"}};
    struct Case {
        const char* name;
        bool online;
        bool initFails;
        Strings calls;
        int inits;
    };
    // The failed initialisation comes after a successful one: the list it reads is the earlier one.
    const std::vector<Case> cases = {
        {"online", true, false, {"responce", "success:gems_small,vip"}, 1},
        {"offline", false, false, {"responce", "no internet"}, 0},
        {"failed init", true, true, {"responce", "success:gems_small,vip"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        host->online = c.online;
        store.FailInit(c.initFails);
        if (c.initFails)
            store.AddProducts(later);
        // Counted as a difference for each row: an online request initialises once, even when that
        // fails, and an offline one does not touch the store's initialisation.
        const int initsBefore = store.CountCalls("Initialize");

        GameProductInfo info;
        info.ResponceAction = [this] { calls.push_back("responce"); };
        info.NoInternetAction = [this] { calls.push_back("no internet"); };
        info.SuccsessAction = [this](const GameProductInfo::Products& products) {
            std::string ids;
            // Joins the IDs with commas and no leading one, so the callback's argument can be
            // compared as a single string.
            for (const auto& product : products)
                ids += (ids.empty() ? "" : ",") + product->definitionId();
            calls.push_back("success:" + ids);
        };
        IAPUtils::GetProducts(info, host);
        Drain();
        // The second drain would bring out a late or repeated callback, which the exact comparison
        // below would then catch.
        Drain();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(store.CountCalls("Initialize") - initsBefore, c.inits);
    }
}

TEST_F(IAPUtilsTest, AProductListRequestDisposedWhileWaitingCallsNothingMore) {
    store.HoldAnswers(true);
    GameProductInfo info;
    info.ResponceAction = [this] { calls.push_back("responce"); };
    info.SuccsessAction = [this](const GameProductInfo::Products&) { calls.push_back("success"); };
    IAPUtils::GetProducts(info, host);
    // The response callback has already run inside GetProducts by now; the list, still held by the
    // store, must find nothing left to call.
    info.Dispose();
    store.ReleaseAnswers();
    Drain();
    EXPECT_EQ(calls, Strings{"responce"});
    // Dispose empties the callbacks themselves, so whatever they captured is let go as well.
    EXPECT_FALSE(info.ResponceAction);
}

TEST(IAPUtilsRulesTest, CallersReportTheBaseProductAndTheLastFinishedMission) {
    // A non-empty base ID wins over the product's own ID, which is the fallback when the base is
    // empty.
    EXPECT_EQ(IAPUtils::GetBaseProdID("Store_Gems_Medium", "com.halvo.game.gems_medium_first"), "Store_Gems_Medium");
    EXPECT_EQ(IAPUtils::GetBaseProdID("", "com.halvo.game.gems_small"), "com.halvo.game.gems_small");

    GameProgressModel progress;
    // No progress model and a model without finished missions both give an empty ID; otherwise the
    // last element of the list counts.
    EXPECT_EQ(IAPUtils::GetLastMissionID(nullptr), "");
    EXPECT_EQ(IAPUtils::GetLastMissionID(&progress), "");
    progress.StorylineFinishedMissions = {"01_001_Mission", "01_002_Mission"};
    EXPECT_EQ(IAPUtils::GetLastMissionID(&progress), "01_002_Mission");
}

} // namespace
} // namespace Metagame::IAP

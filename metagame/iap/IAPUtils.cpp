/*
 * Runs product-list requests and purchases as detached coroutines over an IIAPHost and answers
 * through the callbacks of the request. GetProducts and BuyItem first take a shared snapshot from
 * the caller's object, then start the run, which owns the snapshot and the host across its awaits.
 * Both runs check the connection before they touch the store. The caller's Dispose can empty the
 * snapshot's callbacks during an await, so each callback is read only when its turn comes.
 */
#include "metagame/iap/IAPUtils.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "services/analytics/HalvoAnalytics.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Metagame::IAP {

namespace {

using Engine::Sdk::Billing::PurchaseStatus;
using Purchase = GameBuyItemInfo::Purchase;

// The running game's services, looked up at each use: the root may come after the request's owner.
class GameHost final : public IIAPHost {
public:
    Engine::Task<bool> CheckInternet() override { return Root().CheckInternet(); }
    Data::BillingFacade& billing() override { return Root().GetBillingFacade(); }
    Halvo::Analytics::IAnalyticsFacade& analytics() override { return Halvo::Analytics::HalvoAnalytics::facade(); }

private:
    static Data::GlobalData& Root() {
        Data::GlobalData* root = Data::GlobalData::instance();
        // A host can be made before the root exists; the lookup fails only here, at the first use
        // of one of the root's services.
        if (root == nullptr)
            throw std::logic_error("IAPUtils: no global data root is loaded; real-money requests need the loading "
                                   "scene's GlobalData");
        return *root;
    }
};

// A step of a purchase that fails is logged and the purchase goes on, so that a success always reaches its
// callback and the screen is always refreshed and faded out. The callback is copied first: it may dispose the
// request that holds it.
template <class Step> void Guarded(std::string_view step, const std::string& productId, const Step& run) {
    // The second handler takes what does not derive from std::exception; without it such a throw
    // would end the run before its refresh and fade-out.
    try {
        run();
    } catch (const std::exception& error) {
        Runtime::Log::Error("IAPUtils.BuyItem " + productId + ": " + std::string(step) + " failed: " + error.what());
    } catch (...) {
        Runtime::Log::Error("IAPUtils.BuyItem " + productId + ": " + std::string(step) + " failed");
    }
}

void Call(std::string_view step, const std::string& productId, const std::function<void()>& callback) {
    // An unset or cleared callback is skipped: invoking an empty std::function would throw
    // bad_function_call and be logged as a failed step.
    Guarded(step, productId, [action = callback] {
        if (action)
            action();
    });
}

void Report(Halvo::Analytics::IAnalyticsFacade& analytics, const Purchase& purchase, PurchaseStatus status) {
    using Data::TarvexAnalytics;
    using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
    // ResultParam only tells success from the rest, while ResultReasonParam keeps the exact
    // status: a purchase the user cancelled goes out as "False" with the text of
    // FailUserCancelled. An attempt made offline is not reported, as RunBuyItem gets here only
    // after the store's answer.
    analytics.Report(std::string(TarvexAnalytics::BuyItemInIAPStoreEvent))
        ->AddParam(TarvexAnalytics::ReasonParam, Runtime::EnumName(ChangeAmountReason::BuyIAPInStore))
        .AddParam(TarvexAnalytics::ItemIDParam, purchase.ProductID)
        .AddParam(TarvexAnalytics::BaseItemIDParam, purchase.BaseProdID)
        .AddParam(TarvexAnalytics::FromScreenParam, purchase.FromScreen)
        .AddParam(TarvexAnalytics::ResultParam, status == PurchaseStatus::Success ? "True" : "False")
        .AddParam(TarvexAnalytics::ResultReasonParam, ToString(status))
        .AddParam(TarvexAnalytics::MissionIDParam, purchase.LastMissionID)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

Engine::Task<> RunGetProducts(std::shared_ptr<GameProductCallbacks> callbacks, std::shared_ptr<IIAPHost> host) {
    const bool online = co_await host->CheckInternet();
    // Works on a copy because the callback may dispose the request, which empties this very struct
    // and would destroy the function while it runs. The two callbacks below are copied for the
    // same reason.
    if (auto responce = callbacks->ResponceAction)
        responce();
    if (!online) {
        if (auto noInternet = callbacks->NoInternetAction)
            noInternet();
        co_return;
    }
    // A failed initialisation still lists what the store has, possibly nothing.
    co_await host->billing().InitializeAsyncWizard();
    const GameProductInfo::Products products = host->billing().PurchaseStoreProducts();
    if (auto success = callbacks->SuccsessAction)
        success(products);
}

Engine::Task<> RunBuyItem(std::shared_ptr<Purchase> purchase, std::shared_ptr<IIAPHost> host) {
    // The request takes a new purchase once the store has answered, and also when this run ends by a fault.
    struct Finish {
        Purchase& purchase;
        ~Finish() { purchase.finished = true; }
    } finish{*purchase};

    // Refers into the shared purchase, which the coroutine's own parameter keeps alive across the
    // awaits.
    const std::string& id = purchase->ProductID;
    const bool online = co_await host->CheckInternet();
    if (!online) {
        // Set before the callback, so that a failure handler can start the next purchase from the
        // same request at once; IsPurchasing would otherwise still refuse it.
        purchase->finished = true;
        Call("the failure callback", id, purchase->callbacks.FailureAction);
    } else {
        Call("the fade-in", id, purchase->callbacks.FadeinAction);
        const PurchaseStatus status = co_await host->billing().PurchaseAsyncWizard(id);
        purchase->finished = true;
        // The report comes before the outcome callback and is guarded, so an analytics error
        // cannot keep a completed purchase from its success callback.
        Guarded("the report", id, [&] { Report(host->analytics(), *purchase, status); });
        // Exactly one outcome callback is chosen: a cancelled purchase goes to UserCancelAction
        // alone, and every other status but Success goes to FailureAction.
        if (status == PurchaseStatus::Success)
            Call("the success callback", id, purchase->callbacks.SuccsessAction);
        else if (status == PurchaseStatus::FailUserCancelled)
            Call("the cancel callback", id, purchase->callbacks.UserCancelAction);
        else
            Call("the failure callback", id, purchase->callbacks.FailureAction);
    }
    // Both paths end here, so offline the refresh and the fade-out run although no fade-in came
    // before them.
    Call("the refresh", id, purchase->callbacks.RefreshAction);
    Call("the fade-out", id, purchase->callbacks.FadeoutAction);
}

} // namespace

std::shared_ptr<IIAPHost> IAPUtils::RunningGame() {
    return std::make_shared<GameHost>();
}

void IAPUtils::GetProducts(GameProductInfo& gameProductInfo) {
    GetProducts(gameProductInfo, RunningGame());
}

void IAPUtils::BuyItem(GameBuyItemInfo& gameBuyItemInfo) {
    BuyItem(gameBuyItemInfo, RunningGame());
}

void IAPUtils::GetProducts(GameProductInfo& gameProductInfo, std::shared_ptr<IIAPHost> host) {
    // StartRequest copies the callbacks before the run begins, so the caller may set new ones for
    // its next request right after this call.
    Halvo::Core::TaskExtension::Forget(RunGetProducts(gameProductInfo.StartRequest(), std::move(host)));
}

void IAPUtils::BuyItem(GameBuyItemInfo& gameBuyItemInfo, std::shared_ptr<IIAPHost> host) {
    // Without a product the call ends silently: no callback runs, not even the refresh or the
    // fade-out. The refusal below runs none either, but logs a warning.
    if (!gameBuyItemInfo.Product)
        return;
    if (gameBuyItemInfo.IsPurchasing()) {
        Runtime::Log::Warning("IAPUtils.BuyItem " + gameBuyItemInfo.Product->definitionId() +
                              ": refused, the request's previous purchase still waits for the store");
        return;
    }
    // Both cases in which StartPurchase returns null are ruled out above, so the run can
    // dereference its purchase unchecked.
    Halvo::Core::TaskExtension::Forget(RunBuyItem(gameBuyItemInfo.StartPurchase(), std::move(host)));
}

std::string IAPUtils::GetBaseProdID(const std::string& baseProductID, const std::string& productID) {
    return baseProductID.empty() ? productID : baseProductID;
}

std::string IAPUtils::GetLastMissionID(const GameProgressModel* progress) {
    // A null model and an empty list both give an empty string; calling back() on an empty list
    // would be undefined.
    if (progress == nullptr || progress->StorylineFinishedMissions.empty())
        return {};
    return progress->StorylineFinishedMissions.back();
}

} // namespace Metagame::IAP

/*
 * Runs the gift page along two paths. A tap on either button starts one guarded coroutine that
 * shows the advert and, after a finished result, grants the row, records the purchase and opens
 * the reward dialog. A request to close opens a question instead, whose confirmation records the
 * offer as purchased and runs the stored leave action. OnConfigure has to come first, as it
 * supplies the offer and the items that the grant works from.
 */
#include "metagame/offers/FastStartOffer.h"

#include "metagame/offers/AdsController.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPageItems.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/asyncs/PromiseExtension.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/Inventory.h"
#include "platform/runtime/Log.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/SimpleDialog.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Metagame::Offers {
namespace {

void ReportTakeReward(const std::string& offerId) {
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::OfferTakeRewardEvent))
        ->AddParam(TarvexAnalytics::OfferItemIDParam, offerId)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace

void FastStartOffer::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    _runtimeOffer = runtimeOffer;
    _offerItems = &OfferPageItems(_offersItemsConfig, runtimeOffer);
    const CurrencyViewConfig* config = _currencyViewConfig.Get();
    const std::vector<OfferItem> currencies =
        config ? config->CurrencyFilter(_offerItems->items()) : std::vector<OfferItem>{};
    // Views are matched to the currency items by id; a view whose id is not among them keeps the
    // text it had.
    for (const OfferItemView& view : _offerItemViews) {
        Engine::UI::Text* amount = view.amount.Get();
        if (!amount)
            continue;
        for (const OfferItem& item : currencies)
            if (item.id() == view.item.id())
                amount->SetText(std::to_string(item.count()));
    }
    // A page configured again asks again, even if an earlier leave was confirmed.
    _canClose = false;
}

void FastStartOffer::Inject(RewardController* rewardController) {
    _rewardController = rewardController;
}

void FastStartOffer::Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* lastChanceWindow) {
    _lastChanceWindow = lastChanceWindow;
}

void FastStartOffer::OnButtonReceive() {
    StartReceive();
}

void FastStartOffer::AdsWatch() {
    StartReceive();
}

void FastStartOffer::StartReceive() {
    // Spares a second tap from starting a promise at all. The guard itself is taken in
    // ReceiveFlow, whose frame keeps the page busy.
    if (_flow.busy())
        return;
    Halvo::Core::Asyncs::PromiseExtension::Promise(
        *this, Halvo::Core::Asyncs::PromiseStart::Bind(this, &FastStartOffer::ReceiveFlow));
}

Halvo::Core::Asyncs::Promise<> FastStartOffer::ReceiveFlow() {
    // Held in the frame: the flow ends also when its run is terminated with the page.
    std::optional<PageFlowGuard::Scope> flow = _flow.TryBegin();
    if (!flow)
        co_return;
    AdsController* ads = _adsController.Get();
    if (!ads)
        co_return;
    Halvo::Core::Asyncs::Promise<Halvo::Ads::AdsShowResult> show = ads->ShowAd(Data::AdvertisingType::AdsOffer);
    const Halvo::Ads::AdsShowResult result = co_await show;
    // Any result but Finished ends the flow with nothing granted or recorded, and the released
    // guard lets the player try again.
    if (result != Halvo::Ads::AdsShowResult::Finished)
        co_return;
    Halvo::Core::Asyncs::Promise<> gift = AddItems();
    co_await gift;
}

Halvo::Core::Asyncs::Promise<> FastStartOffer::AddItems() {
    // The frame keeps its own share of the offer, so it stays alive here even if the page is
    // configured with another one while the dialog is open.
    const std::shared_ptr<RuntimeOffer> offer = _runtimeOffer;
    const OfferModel* model = offer ? offer->model : nullptr;
    if (!model || !_offerItems)
        co_return;
    // Thrown ahead of the report and the grant, so without an inventory no reward is reported and
    // the offer is not marked as bought.
    if (!_inventory)
        throw std::logic_error("FastStartOffer: no inventory to grant the gift into; inject the inventory");
    ReportTakeReward(model->id());
    // A copy of the list: the dialog shows exactly what was granted, whatever happens to the items
    // model in between.
    const std::vector<OfferItem> items = _offerItems->items();
    for (const OfferItem& item : items) {
        _inventory->AddItem(item.id(), item.count(),
                            MetagameTablesData::InventoryItems::ChangeAmountReason::FarstStartOffer);
        if (offer->user)
            offer->user->SetItemPurchased(item.id());
    }
    // Recorded before the dialog opens. If the flow ends while the dialog is showing, the items
    // are already granted and the offer already counts as bought.
    if (UserOffersConfig* records = userOffers())
        records->Purchase(model->id());
    RewardController* reward = _rewardController.Get();
    if (!reward)
        co_return;
    // Copied out of the config, so the dialog receives a redirect of its own. It stays empty
    // without a config or a mapping for this offer.
    std::optional<RedirectMapping> redirect;
    if (const RedirectConfig* redirects = _redirectConfig.Get())
        if (const RedirectMapping* mapping = redirects->GetRedirect(model->config()))
            redirect = *mapping;
    Halvo::Core::Asyncs::Promise<> shown = reward->ShowDialog(items, std::move(redirect), {});
    co_await shown;
}

// True lets the caller close at once. False means that the question has taken over, and the leave
// then happens through the stored action when the player confirms.
bool FastStartOffer::CanClose(std::function<void()> closeAction) {
    if (!_canClose && !_lastChanceWindow) {
        // Without the question the page would hold the player for ever.
        Runtime::Log::Error("FastStartOffer: no last-chance dialog to ask with; the page is left without asking");
        return true;
    }
    // Stored before the question opens, because the confirmation ends in OkAction, which takes the
    // action from here. A later request replaces an earlier one.
    _closeAction = std::move(closeAction);
    OnClose();
    return _canClose;
}

void FastStartOffer::OnClose() {
    if (_canClose)
        return;
    UI::Metagame::Windows::MainWindow::SimpleDialog* dialog = _lastChanceWindow.Get();
    if (!dialog)
        return;
    // The page may be gone by the time the player answers, so the callback holds an object
    // reference and does nothing once that no longer resolves.
    dialog->Open(_popUpTitle, _popUpText, [self = Engine::ObjectRef<FastStartOffer>(this)] {
        if (FastStartOffer* page = self.Get())
            page->OkAction();
    });
}

void FastStartOffer::OkAction() {
    // Set before the leave runs, so a close request made from within it passes without a second
    // question.
    _canClose = true;
    const OfferModel* model = _runtimeOffer ? _runtimeOffer->model : nullptr;
    if (UserOffersConfig* records = userOffers(); records && model)
        records->Purchase(model->id());
    // Taken out first: the leave may discard or destroy the page.
    if (std::function<void()> leave = std::exchange(_closeAction, nullptr))
        leave();
}

void FastStartOffer::SetParts(OffersItemsConfig* offersItemsConfig, CurrencyViewConfig* currencyViewConfig,
                              std::vector<OfferItemView> offerItemViews, AdsController* adsController,
                              RedirectConfig* redirectConfig) {
    _offersItemsConfig = offersItemsConfig;
    _currencyViewConfig = currencyViewConfig;
    _offerItemViews = std::move(offerItemViews);
    _adsController = adsController;
    _redirectConfig = redirectConfig;
}

void FastStartOffer::SetPopUp(std::string title, std::string text) {
    _popUpTitle = std::move(title);
    _popUpText = std::move(text);
}

} // namespace Metagame::Offers

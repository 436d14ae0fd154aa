/*
 * Runs a chain of prize steps, each free, paid with an advert, bought, or included with a
 * purchase. OnConfigure reads the steps from the offer's config, finds the first one not yet taken
 * and shows it. A click picks a flow by the step's kind, and StartFlow lets one flow run at a
 * time. Flows grant through GrantStep, which records and saves the step, then ShowRewardAndAdvance
 * shows the prize and NextButton opens the next step or closes the offer. Injected services and
 * tables should be in place before OnConfigure and the first click.
 */
#include "metagame/offers/PrizeBogatiry.h"

#include "metagame/offers/AdsController.h"
#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferItemsModel.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPurchaseSteps.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/asyncs/PromiseExtension.h"
#include "core/asyncs/TaskExtension.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/Inventory.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/GameBuffType.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "metagame/iap/IAPUtils.h"
#include "metagame/iap/IIAPHost.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/billing/PurchaseStatus.h"
#include "platform/ui/Button.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/SimpleDialog.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Metagame::Offers {

namespace {

using Halvo::Core::Asyncs::Promise;

// Compared with the config text exactly, including case. A step whose kind matches none of these
// is still shown, but a click on it does nothing.
constexpr std::string_view FreeKind = "Free";
constexpr std::string_view AdsKind = "Ads";
constexpr std::string_view IapKind = "Iap";
constexpr std::string_view IapIncludeKind = "IapInclude";

// Besides log texts, this id is the key under which the purchase records are asked and written,
// and an offer without a model gives an empty one.
std::string OfferIdOf(const std::shared_ptr<RuntimeOffer>& offer) {
    return offer && offer->model ? offer->model->id() : std::string();
}

} // namespace

PrizeBogatiry::PrizeBogatiry() = default;

PrizeBogatiry::~PrizeBogatiry() = default;

void PrizeBogatiry::Inject(RewardController* rewardController) {
    _rewardController = rewardController;
}

void PrizeBogatiry::Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) {
    _simpleDialog = simpleDialog;
}

void PrizeBogatiry::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    _runtimeOffer = runtimeOffer;
    _iapItem = 0;
    _blocked = false;
    // Tables handed over earlier by SetTables are kept; the default package is asked only for
    // those still unset, so a second OnConfigure does not load them again.
    if (!_offersItemsConfig)
        _offersItemsConfig = FromDefaultPackage<OffersItemsConfig>(OffersItemsConfig::AssetName);
    if (!_billingProductsConfig)
        _billingProductsConfig = FromDefaultPackage<BillingProductsConfig>(BillingProductsConfig::AssetName);
    const OfferModel* model = runtimeOffer ? runtimeOffer->model : nullptr;
    OffersItemsConfig* itemsConfig = _offersItemsConfig.Get();
    // Points at a row or at the shared empty model and owns neither, so it is never null after
    // this line, though the row may be empty.
    _offerItems = itemsConfig && model ? &itemsConfig->GetItems(*model) : &OfferItemsModel::empty();
    _offerConfig = model ? model->config() : OfferConfig{};

    const int cells = static_cast<int>(_currencies.size());
    if (cells != StepCount())
        Runtime::Log::Warning("PrizeBogatiry: " + std::to_string(cells) + " prize cells but " +
                              std::to_string(StepCount()) + " step buttons; the chain stops at the fewer");
    // Holds one entry per prize cell, in step order. Its size is also the upper bound used by
    // HasCurrentStep and GrantStep, so it must be filled before either can accept a step.
    _offerConfigItems.clear();
    for (int k = 0; k < cells; ++k)
        _offerConfigItems.emplace_back(_offerConfig[StepKey(_configItemParameter, k)],
                                       _offerConfig.GetInt(StepKey(_configCountParameter, k), 0));
    const CurrencyViewConfig* views = _currencyViewConfig.Get();
    const std::vector<CurrencyViewData> data =
        views ? views->CurrencyViewFilter(_offerConfigItems) : std::vector<CurrencyViewData>{};

    // Taken steps are counted from the chain's start only: a later step sharing an earlier taken step's item is
    // still counted as taken, but a step after one not taken never is, so no step is passed over untaken.
    _currentItem = 0;
    bool prefix = true;
    for (int k = 0; k < cells; ++k) {
        if (CurrencyOffersView* cell = _currencies[static_cast<std::size_t>(k)].Get()) {
            cell->Setup(k < static_cast<int>(data.size()) ? &data[static_cast<std::size_t>(k)] : nullptr);
            if (Halvo::Core::VisibleAnimator* animator = cell->visibleAnimator())
                animator->SetVisible(true);
        }
        const bool iap = Kind(k) == IapKind;
        // A purchase step shows its active button and price ahead of its turn, but the button
        // cannot be pressed until ShowStep enables it. Other kinds show the inactive button while
        // they wait.
        if (iap) {
            SetPriceShown(true);
            SetShown(_buttonsActive, k, true);
            SetButtonInteractable(k, false);
        } else {
            SetShown(_buttonsActive, k, false);
            SetShown(_buttonsInactive, k, true);
        }
        SetShown(_lockIcon, k, true);
        // With x recorded as taken, steps x, x, y give _currentItem 2, while x, y, x give 1: the
        // third step is not counted because the second broke the run. The step count is tested
        // first, so cells beyond the buttons are never looked up.
        prefix = prefix && k < StepCount() && IsTaken(k);
        if (!prefix)
            continue;
        SetShown(_buttonsActive, k, false);
        if (iap)
            SetPriceShown(false);
        SetShown(_buttonsInactive, k, false);
        SetShown(_lockIcon, k, false);
        ++_currentItem;
    }

    if (OfferIapPriceView* price = _iapPriceView.Get())
        price->Configure(runtimeOffer, _offerItems);
    // Stops at whichever is shorter, cells or buttons. With 5 cells and 4 buttons, a _currentItem
    // of 4 already means there is nothing left to show.
    if (_currentItem >= StepCount() || _currentItem >= cells) {
        Runtime::Log::Warning("PrizeBogatiry: every step of offer '" + OfferIdOf(runtimeOffer) +
                              "' is taken; no step to show");
    } else if (Kind(_currentItem) == IapIncludeKind && _currentItem == 0) {
        // Its step back would leave the chain.
        _blocked = true;
        Runtime::Log::Error("PrizeBogatiry: offer '" + OfferIdOf(runtimeOffer) +
                            "' begins with an included step; its steps are not offered");
    } else {
        ShowStep(_currentItem);
    }
    if (TimerOfferView* timer = _timerView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
}

void PrizeBogatiry::OnButtonClick() {
    if (_flow.busy() || !HasCurrentStep())
        return;
    const std::string& kind = Kind(_currentItem);
    if (kind == FreeKind) {
        FreeItem();
    } else if (kind == AdsKind) {
        AdsWatch();
    } else if (kind == IapKind) {
        // Remembered so that a later included step can ask whether this very purchase was made.
        // Until a purchase is started it stays at 0 from OnConfigure, and step 0 was itself
        // counted as taken whenever the chain opened at a later step.
        _iapItem = _currentItem;
        Purchase();
    } else if (kind == IapIncludeKind) {
        IapInclude();
    }
}

void PrizeBogatiry::FreeItem() {
    StartFlow(&PrizeBogatiry::FreeFlow);
}

void PrizeBogatiry::AdsWatch() {
    StartFlow(&PrizeBogatiry::AdsFlow);
}

void PrizeBogatiry::Purchase() {
    StartFlow(&PrizeBogatiry::PurchaseFlow);
}

void PrizeBogatiry::IapInclude() {
    StartFlow(&PrizeBogatiry::IapIncludeFlow);
}

// The common entry of the four flows. A missing step is logged, while a start during another flow
// is dropped silently, since a second press is no error.
void PrizeBogatiry::StartFlow(Promise<> (PrizeBogatiry::*flow)(FlowScope)) {
    if (!HasCurrentStep()) {
        Runtime::Log::Warning("PrizeBogatiry: offer '" + OfferIdOf(_runtimeOffer) + "' has no step to take");
        return;
    }
    std::optional<FlowScope> scope = _flow.TryBegin();
    if (!scope)
        return;
    // The run is the page's: it ends with the page, and the scope with it.
    auto held = std::make_shared<FlowScope>(std::move(*scope));
    Halvo::Core::Asyncs::PromiseExtension::Promise(
        *this, Halvo::Core::Asyncs::PromiseStart([this, flow, held] { return (this->*flow)(std::move(*held)); }));
}

// The scope is never read. As a by-value coroutine parameter it lives in the coroutine's frame, so
// it is held until the flow ends, waits included.
Promise<> PrizeBogatiry::FreeFlow([[maybe_unused]] FlowScope scope) {
    Promise<> granted = AddItem(_currentItem);
    co_await granted;
}

Promise<> PrizeBogatiry::AdsFlow([[maybe_unused]] FlowScope scope) {
    // Taken before any wait, so that the grant and the reward window both speak of the step that
    // was pressed.
    const int step = _currentItem;
    // A player with the perk against adverts gets the prize at once, and the advert runner is not
    // needed at all.
    if (HasStopAdvertising()) {
        Promise<> granted = AddItem(step);
        co_await granted;
        co_return;
    }
    AdsController* ads = _adsController.Get();
    if (!ads) {
        Runtime::Log::Error("PrizeBogatiry: no advert runner; set _adsController in the page template");
        co_return;
    }
    Promise<Halvo::Ads::AdsShowResult> show = ads->ShowAd(Data::AdvertisingType::AdsOffer);
    const Halvo::Ads::AdsShowResult result = co_await show;
    // The runner shows its own message for any other answer.
    if (result != Halvo::Ads::AdsShowResult::Finished)
        co_return;
    Promise<> granted = AddItem(step);
    co_await granted;
}

Promise<> PrizeBogatiry::PurchaseFlow([[maybe_unused]] FlowScope scope) {
    using Engine::Sdk::Billing::PurchaseStatus;
    using Halvo::Core::Asyncs::TaskExtension::ToPromise;
    // The step and the offer id are copied before the first wait and used to the end, so the
    // report, the grant and the reward agree with each other.
    const int step = _currentItem;
    const std::string offerId = OfferIdOf(_runtimeOffer);
    try {
        IAP::IIAPHost* host = Host();
        if (!host)
            throw std::logic_error("PrizeBogatiry: no store; the global data root is not loaded");
        const PurchaseMessages* messages = _messages.Get();
        Promise<bool> check = ToPromise(host->CheckInternet());
        const bool online = co_await check;
        if (!online) {
            Promise<> shown = ShowMessage(messages ? messages->noInternetAccess() : Halvo::Support::DialogMessage{});
            co_await shown;
            co_return;
        }
        const BillingProductsConfig* products = _billingProductsConfig.Get();
        const BillingProductsModel* product = products && _offerItems ? products->GetProduct(*_offerItems) : nullptr;
        // Stays empty when no product was found. An empty optional differs from every status, so
        // that case falls into the same error message below as a purchase that did not succeed.
        std::optional<PurchaseStatus> status;
        if (product) {
            Promise<PurchaseStatus> bought = ToPromise(host->billing().PurchaseAsyncWizard(product->productId()));
            status = co_await bought;
            // Reported for every status the store gives, not just success, so this has to stay
            // ahead of the check below.
            OfferPurchaseSteps::ReportPurchase(host->analytics(), offerId, *status, _gameProgressModel);
        } else {
            Runtime::Log::Error("PrizeBogatiry: the items row of offer '" + offerId +
                                "' names no product of the product table; nothing to buy");
        }
        if (status != PurchaseStatus::Success) {
            Promise<> shown =
                ShowFormatMessage(messages ? messages->purchaseError() : Halvo::Support::DialogMessage{}, {});
            co_await shown;
            co_return;
        }
        // Paid: granted and saved before anything waits, so quitting during the messages loses nothing.
        GrantStep(step);
        if (_storeStatisticsModel)
            _storeStatisticsModel->PlayerPay();
        Promise<> thanked = ShowMessage(messages ? messages->successPurchase() : Halvo::Support::DialogMessage{});
        co_await thanked;
        Promise<> rewarded = ShowRewardAndAdvance(step);
        co_await rewarded;
    } catch (...) {
        // Whatever is thrown in the flow, including the missing store above, is logged and goes no
        // further, so the run ends normally for StartFlow.
        Runtime::Log::Exception(std::current_exception());
    }
}

Promise<> PrizeBogatiry::IapIncludeFlow([[maybe_unused]] FlowScope scope) {
    const int step = _currentItem;
    // With the purchase made, the included step is granted like a free one. Otherwise the chain
    // moves one step back, to be bought first.
    if (_iapItem >= 0 && _iapItem < static_cast<int>(_offerConfigItems.size()) && IsTaken(_iapItem)) {
        Promise<> granted = AddItem(step);
        co_await granted;
        co_return;
    }
    if (step == 0) {
        Runtime::Log::Error("PrizeBogatiry: offer '" + OfferIdOf(_runtimeOffer) +
                            "' has no step before its included step; nothing changes");
        co_return;
    }
    // Back to the purchase the included step waits for.
    SetShown(_buttonsActive, step, false);
    SetShown(_buttonsInactive, step, true);
    SetShown(_lockIcon, step, true);
    // For an included step 2 this makes step 1 current again: step 2 is locked with its active
    // button hidden, and step 1 gets its button back. If step 1 is a purchase, its price and its
    // press are restored too.
    _currentItem = step - 1;
    SetShown(_buttonsActive, _currentItem, true);
    SetShown(_buttonsInactive, _currentItem, true);
    if (Kind(_currentItem) == IapKind) {
        SetPriceShown(true);
        SetButtonInteractable(_currentItem, true);
    }
}

// The plain path for steps without payment. When GrantStep refuses, no reward is shown and the
// chain stays on the same step.
Promise<> PrizeBogatiry::AddItem(int index) {
    if (!GrantStep(index))
        co_return;
    Promise<> rewarded = ShowRewardAndAdvance(index);
    co_await rewarded;
}

// Gives the prize, marks it on the user's record and saves, all without waiting, so nothing else
// on the thread runs in between. Returns false only when the index or the inventory is missing,
// and both are checked before the analytics event so that a refused step is not reported.
bool PrizeBogatiry::GrantStep(int index) {
    const std::string offerId = OfferIdOf(_runtimeOffer);
    if (index < 0 || index >= static_cast<int>(_offerConfigItems.size())) {
        Runtime::Log::Error("PrizeBogatiry: offer '" + offerId + "' has no step " + std::to_string(index));
        return false;
    }
    if (!_inventory) {
        Runtime::Log::Error("PrizeBogatiry: no inventory to grant into; the offers' injector hands it over");
        return false;
    }
    const OfferItem& item = _offerConfigItems[static_cast<std::size_t>(index)];
    {
        using Data::TarvexAnalytics;
        Halvo::Analytics::HalvoAnalytics::facade()
            .Report(std::string(TarvexAnalytics::OfferTakeRewardEvent))
            ->AddParam(TarvexAnalytics::OfferItemIDParam, offerId)
            .AddParam(TarvexAnalytics::LevelParam, static_cast<std::int32_t>(index))
            .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
    }
    // A step without an item does not hold up the chain: it is logged, the recording and saving
    // below still happen, and the true at the end lets the caller move on.
    if (item.id().empty())
        Runtime::Log::Error("PrizeBogatiry: step " + std::to_string(index) + " of offer '" + offerId +
                            "' names no item; nothing granted for it");
    else
        _inventory->AddItem(item.id(), item.count(),
                            MetagameTablesData::InventoryItems::ChangeAmountReason::PrizeBogatiryOffer);
    if (_runtimeOffer && _runtimeOffer->user)
        _runtimeOffer->user->SetItemPurchased(item.id());
    if (UserOffersConfig* records = userOffers())
        records->Save();
    return true;
}

// Expects an index that GrantStep has accepted, since the item is read without a range check. The
// step advances only after the reward window's promise completes; without a window it advances at
// once, as the prize has already been granted.
Promise<> PrizeBogatiry::ShowRewardAndAdvance(int index) {
    if (RewardController* reward = _rewardController.Get()) {
        std::optional<RedirectMapping> redirect;
        if (const RedirectConfig* redirects = _redirectConfig.Get())
            if (const RedirectMapping* mapping = redirects->GetRedirect(_offerConfig))
                redirect = *mapping;
        Promise<> shown =
            reward->ShowDialog({_offerConfigItems[static_cast<std::size_t>(index)]}, std::move(redirect), {});
        co_await shown;
    } else {
        Runtime::Log::Error("PrizeBogatiry: no reward window; the offers' injector hands it over");
    }
    NextButton();
}

void PrizeBogatiry::NextButton() {
    if (!HasCurrentStep())
        return;
    // The kind has to be read before _currentItem moves on. The price is hidden here first, and
    // ShowStep brings it back if the next step is a purchase as well.
    if (Kind(_currentItem) == IapKind)
        SetPriceShown(false);
    SetShown(_buttonsActive, _currentItem, false);
    SetShown(_buttonsInactive, _currentItem, false);
    ++_currentItem;
    if (_currentItem < StepCount()) {
        ShowStep(_currentItem);
        return;
    }
    // Past the last button the whole offer counts as purchased, on the user's record and in the
    // shared records. _currentItem now equals StepCount(), so HasCurrentStep turns down further
    // clicks.
    if (_runtimeOffer && _runtimeOffer->user)
        _runtimeOffer->user->SetPurchased();
    if (UserOffersConfig* records = userOffers())
        records->Purchase(OfferIdOf(_runtimeOffer));
}

Promise<> PrizeBogatiry::ShowMessage(Halvo::Support::DialogMessage message) {
    return OfferPurchaseSteps::ShowMessage(_simpleDialog.Get(), std::move(message));
}

Promise<> PrizeBogatiry::ShowFormatMessage(Halvo::Support::DialogMessage message, std::vector<std::string> args) {
    return OfferPurchaseSteps::ShowFormatMessage(_simpleDialog.Get(), std::move(message), std::move(args));
}

// Fills the pattern with the zero-based index, so the first step's keys carry 0. The item, count
// and kind patterns all go through here and must be numbered alike in the config.
std::string PrizeBogatiry::StepKey(const std::string& pattern, int index) const {
    const std::string argument = std::to_string(index);
    return Runtime::FormatDataText(pattern, std::span(&argument, 1), "PrizeBogatiry step key");
}

// The reference comes from _offerConfig, which OnConfigure assigns anew, so it should not be kept
// across a wait.
const std::string& PrizeBogatiry::Kind(int index) const {
    return _offerConfig[StepKey(_configIndexParameter, index)];
}

// Asks by item id, not by step number, so steps sharing an item are taken together. The shared
// records have the first word, then the offer's own user record; with neither, a step counts as
// taken, so nothing is offered that could not be recorded. The index must lie within
// _offerConfigItems.
bool PrizeBogatiry::IsTaken(int index) const {
    const std::string& item = _offerConfigItems[static_cast<std::size_t>(index)].id();
    if (const UserOffersConfig* records = userOffers())
        return records->IsPurchased(OfferIdOf(_runtimeOffer), item);
    const UserOffer* record = _runtimeOffer ? _runtimeOffer->user.get() : nullptr;
    return !record || record->IsPurchased(item);
}

// Guards clicks, flow starts and advancing alike. Both the buttons and the items bound the step,
// since their counts may differ.
bool PrizeBogatiry::HasCurrentStep() const {
    return !_blocked && _currentItem >= 0 && _currentItem < StepCount() &&
           _currentItem < static_cast<int>(_offerConfigItems.size());
}

void PrizeBogatiry::ShowStep(int index) {
    if (Kind(index) == IapKind) {
        SetPriceShown(true);
        SetButtonInteractable(index, true);
    }
    SetShown(_buttonsActive, index, true);
    SetShown(_lockIcon, index, false);
}

// An index past the list or an object that is gone is passed over, so callers can run through all
// cells even when a scene list is shorter.
void PrizeBogatiry::SetShown(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, int index,
                             bool shown) {
    if (index < 0 || index >= static_cast<int>(objects.size()))
        return;
    if (Engine::SceneObject* object = objects[static_cast<std::size_t>(index)].Get())
        object->SetActive(shown);
}

void PrizeBogatiry::SetButtonInteractable(int index, bool interactable) {
    // StepCount() is the bound for indexing _buttonsActive here, so it must not exceed that list's
    // size.
    if (index < 0 || index >= StepCount())
        return;
    if (Engine::SceneObject* object = _buttonsActive[static_cast<std::size_t>(index)].Get())
        if (Engine::UI::Button* button = object->GetComponentInChildren<Engine::UI::Button>(true))
            button->SetInteractable(interactable);
}

// The chain has a single price view, shared by all its purchase steps, which is why each change of
// step has to set it again.
void PrizeBogatiry::SetPriceShown(bool shown) {
    if (OfferIapPriceView* price = _iapPriceView.Get())
        price->sceneObject().SetActive(shown);
}

IAP::IIAPHost* PrizeBogatiry::Host() {
    // Made on first need and then kept. While the global data root is missing the result is null
    // and the next call tries again; PurchaseFlow turns that null into a logged error.
    if (!_host && Data::GlobalData::instance())
        _host = IAP::IAPUtils::GameHost();
    return _host.get();
}

bool PrizeBogatiry::HasStopAdvertising() const {
    // Subscriptions handed over by SetSubscriptions take precedence, and the global data is the
    // fallback. With neither there is no perk, so the advert is shown.
    const Data::ISubscriptionsHelper* perks = _subscriptions.Get();
    if (!perks)
        perks = Data::GlobalData::instance();
    return perks && perks->HasGameBuff(MetagameTablesData::GameBuffType::StopAdvertising);
}

void PrizeBogatiry::SetSubscriptions(Data::ISubscriptionsHelper* subscriptions) {
    _subscriptions = subscriptions;
}

// Should come before OnConfigure, which reads the tables. A null argument leaves that table to be
// loaded from the default package there.
void PrizeBogatiry::SetTables(OffersItemsConfig* offersItemsConfig, BillingProductsConfig* billingProductsConfig) {
    _offersItemsConfig = offersItemsConfig;
    _billingProductsConfig = billingProductsConfig;
}

void PrizeBogatiry::SetViews(OfferIapPriceView* iapPriceView, AdsController* adsController) {
    _iapPriceView = iapPriceView;
    _adsController = adsController;
}

} // namespace Metagame::Offers

/*
 * Keeps the saved subscriptions in step with the billing store and pushes a view record to each
 * subscription slot that has a refresher. The store's answer goes to Settle, which confirms or
 * ends held subscriptions and gives the daily gift, and then to Refresh, which builds the records
 * with MakeInfo. A purchase runs from a record's BuyAction through BuySubscription to
 * ApplySubscription, which saves it, shows a popup and switches the perks on. Record actions and
 * code resuming after a popup check a weak copy of _alive, which Dispose resets.
 */
#include "metagame/store/SubscriptionController.h"

#include "data/tables/GameBuffLookup.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/iap/IAPUtils.h"
#include "metagame/iap/StoreProductFill.h"

#include "core/asyncs/PromiseExtension.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/models/SubscriptionsModel.h"
#include "data/tables/MetagameData.h"
#include "game/tutorial/StartStepState.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/utils/PriceUtils.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace Metagame::Store {

namespace {

using Engine::Sdk::Billing::BillingSubscriptionStatus;
using MetagameTablesData::GameBuffData;
using MetagameTablesData::GameBuffParamType;
using MetagameTablesData::GameBuffType;
using MetagameTablesData::SubscriptionData;
using UI::Metagame::MetagameTextSettingType;

constexpr float CheckInternetWait = 1.5f;

// Has to give one value for the whole day: it is saved as LastUsedTime, and MakeInfo compares the
// two for equality.
std::int64_t TodayTicks() {
    return Runtime::DateTime::Today().Ticks();
}

// The parameter a perk's description shows; none for the perks without one.
std::optional<GameBuffParamType> DescriptionParam(GameBuffType type) {
    switch (type) {
    case GameBuffType::FastChests:
    case GameBuffType::FastRaids:
        return GameBuffParamType::Speed;
    case GameBuffType::BigBag:
        return GameBuffParamType::Limit;
    case GameBuffType::DailyGift:
        return GameBuffParamType::Emerald;
    case GameBuffType::StopAdvertising:
        break;
    }
    // MakeInfo turns a missing parameter into 0, so such a perk's description still gets one
    // argument.
    return std::nullopt;
}

std::string NumberText(float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale: 20
    // gives "20" and 1.5 gives "1.5". It adds no terminating null, hence the end pointer below.
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

const GameBuffData* FindBuff(const MetagameTablesData::MetagameData& tables, GameBuffType type) {
    return MetagameTablesData::FindGameBuff(tables.GameBuffsData, type);
}

bool Lists(const SubscriptionData& row, GameBuffType type) {
    const auto buffs = row.GameBuffs();
    return std::find(buffs.begin(), buffs.end(), type) != buffs.end();
}

// A trial counts as held, so Settle keeps its perks on and gives it the daily gift.
bool IsHeld(BillingSubscriptionStatus status) {
    using Engine::Sdk::Billing::HasFlag;
    return HasFlag(status, BillingSubscriptionStatus::Subscribed) ||
           HasFlag(status, BillingSubscriptionStatus::FreeTrial);
}

} // namespace

SubscriptionController::SubscriptionController(Services services)
    : _services(std::move(services))
    , _ui(_services.metaGameUIController) {
    if (!_services.metagameData || !_services.subscriptionsModel)
        throw std::invalid_argument("SubscriptionController: the tables and the saved subscriptions are needed; "
                                    "create it once the save is loaded");
    // Asks the store, then pushes what the save already tells, so the slots needn't wait for the
    // answer.
    RefreshSubscriptions(true);
    Refresh(true);
}

SubscriptionController::~SubscriptionController() {
    Dispose();
}

void SubscriptionController::RefreshSubscriptions(bool initRefresh) {
    if (!_alive)
        return;
    // Until the next answer FindProduct finds nothing, so a record pushed meanwhile shows Unknown
    // unless the subscription is already confirmed for today.
    _products.reset();
    // Only the check-internet popup of a retry is closed: a request at creation must not close another popup.
    const bool closePopup = std::exchange(_checkPopupShown, false);
    _productInfo.ResponceAction = [this, closePopup] {
        if (auto* controller = ui(); controller && closePopup)
            controller->ClosePopup();
    };
    // Settle must run before Refresh: it updates Purchased and LastUsedTime, from which MakeInfo
    // picks the state. The products are copied because prices and purchases need them later.
    _productInfo.SuccsessAction = [this, initRefresh](const IAP::GameProductInfo::Products& products) {
        _products = std::make_unique<IAP::GameProductInfo::Products>(products);
        Settle(_products.get());
        Refresh(initRefresh);
    };
    // At creation a missing connection stays silent; a later request tells the player. The records
    // are pushed in both cases.
    _productInfo.NoInternetAction = [this, initRefresh] {
        if (!initRefresh)
            if (auto* controller = ui())
                controller->OpenNotInternetAccessPopup();
        Settle(nullptr);
        Refresh(initRefresh);
    };
    if (_services.iapHost)
        IAP::IAPUtils::GetProducts(_productInfo, _services.iapHost);
    else
        IAP::IAPUtils::GetProducts(_productInfo);
}

void SubscriptionController::Settle(const IAP::GameProductInfo::Products* products) {
    // Without the store's report nothing is known: every held subscription stays as it is.
    if (products == nullptr)
        return;
    const std::int64_t today = TodayTicks();
    for (const SubscriptionData& row : _services.metagameData->SubscriptionData) {
        SubscriptionModel* model = _services.subscriptionsModel->Find(row.ID());
        if (model == nullptr || !model->Purchased)
            continue;
        // A product the store doesn't list is treated like no answer: the subscription stays as
        // saved.
        const auto product = FindProduct(row.ProductID());
        if (!product)
            continue;
        if (IsHeld(product->subscriptionInfo().Status)) {
            // Worked out before LastUsedTime is overwritten below. If it was last used yesterday,
            // the difference is one day and the gift is due; a second answer today finds 0 and
            // gives none. Five days away still bring one gift, not five.
            const bool giftDue =
                today - model->LastUsedTime >= Runtime::TimeSpan::TicksPerDay && Lists(row, GameBuffType::DailyGift);
            model->LastUsedTime = today;
            if (giftDue)
                GiveDailyGift(*model);
        } else {
            // With the flag cleared, later passes skip this subscription until it is bought again,
            // so its perks are switched off once.
            model->Purchased = false;
            ApplyBuffs(*model, false);
        }
    }
}

void SubscriptionController::GiveDailyGift(const SubscriptionModel& model) {
    StartStepsController* steps = _services.startSteps;
    // Without start steps, or once the gift's step is over, the daily actions run now. Otherwise a
    // step is queued to show the gift dialog and nothing is applied here. That step captures steps
    // and not this controller, so it doesn't depend on the controller's lifetime.
    if (steps == nullptr || steps->IsGameLoadingStateFinish(StartStepState::TakeBuffDailyGift)) {
        ApplyDailyBuffs(model);
        return;
    }
    steps->AddStartStep(StartStepState::TakeBuffDailyGift, [steps] { return steps->ShowGiftDialog(); });
}

void SubscriptionController::Refresh(bool) {
    auto* controller = ui();
    if (!_alive || controller == nullptr)
        return;
    for (const SubscriptionData& row : _services.metagameData->SubscriptionData) {
        const EntityType entityType = GetEntityType(row.SlotType());
        if (!controller->GetEntityTypeRefresher(entityType))
            continue;
        auto info = MakeInfo(row, _services.subscriptionsModel->Find(row.ID()));
        // The buy action keeps a copy of the ID and looks up the row and the model at the press,
        // as the saved list may have changed by then.
        const std::string id = row.ID();
        // The slots keep the record after the map's controllers are gone.
        std::weak_ptr<int> alive = _alive;
        info->BuyAction = [this, alive, id] {
            if (alive.expired())
                return;
            if (const SubscriptionData* data = FindRow(id))
                BuySubscription(data, _services.subscriptionsModel->Find(id));
        };
        // A press is the player's: offline it tells them, whatever pushed the record.
        info->RefreshAction = [this, alive] {
            if (!alive.expired())
                Halvo::Core::Asyncs::PromiseExtension::Forget(ShowRefresh(false));
        };
        controller->Refresh(entityType, info);
    }
}

std::shared_ptr<SubscribeInfo> SubscriptionController::MakeInfo(const SubscriptionData& row,
                                                                const SubscriptionModel* model) {
    auto info = std::make_shared<SubscribeInfo>();
    info->SubscriptionName = row.Name();
    bool dailyGift = false;
    for (GameBuffType type : row.GameBuffs()) {
        const GameBuffData* buff = FindBuff(*_services.metagameData, type);
        // A perk without a row gets no description, and a DailyGift without one doesn't set
        // HasDailyGift either.
        if (buff == nullptr)
            continue;
        dailyGift = dailyGift || type == GameBuffType::DailyGift;
        const std::optional<GameBuffParamType> param = DescriptionParam(type);
        info->BuffDescriptions.push_back({buff->Description(), {NumberText(param ? buff->GetParam(*param) : 0.0f)}});
    }
    // The saved flag alone isn't enough: LastUsedTime must be today's, as stamped by Settle or a
    // purchase. A subscription last confirmed yesterday shows NotPurchased or Unknown until the
    // store confirms it again.
    if (model != nullptr && model->Purchased && model->LastUsedTime == TodayTicks()) {
        info->PurchaseState = PurchaseState::Purchased;
    } else if (const auto product = FindProduct(row.ProductID())) {
        info->PurchaseState = PurchaseState::NotPurchased;
        info->PriceText = UI::Utils::PriceUtils::FormatIAPPrice(product->isoCurrencyCode(), product->localizedPrice(),
                                                                product->localizedPriceString());
    } else {
        info->PurchaseState = PurchaseState::Unknown;
    }
    info->HasDailyGift = dailyGift && info->PurchaseState == PurchaseState::Purchased;
    return info;
}

Halvo::Core::Asyncs::Promise<> SubscriptionController::ShowRefresh(bool initRefresh) {
    // Copied before the wait: the controller may be gone when the coroutine resumes, and its
    // members can't be read to find out.
    std::weak_ptr<int> alive = _alive;
    if (auto* controller = ui())
        co_await controller->ShowPopup(MetagameTextSettingType::CheckInternetAccess, CheckInternetWait);
    if (alive.expired())
        co_return;
    // RefreshSubscriptions takes this flag and resets it, so just the answer to this request
    // closes the popup.
    _checkPopupShown = true;
    RefreshSubscriptions(initRefresh);
}

void SubscriptionController::BuySubscription(const SubscriptionData* data, SubscriptionModel*) {
    if (data == nullptr || !_alive)
        return;
    // The same _buyItemInfo serves each purchase, so a new one overwrites the product and actions
    // of the last.
    _buyItemInfo.Product = FindProduct(data->ProductID());
    _buyItemInfo.BaseProdID = data->ProductID();
    _buyItemInfo.FromScreen.clear();
    _buyItemInfo.LastMissionID = IAP::IAPUtils::GetLastMissionID(_services.gameProgressModel);
    _buyItemInfo.MetaGameUIController = _ui;
    const std::string id = data->ID();
    // The model is found again at the answer: the saved list may change while the store's dialog is up.
    _buyItemInfo.SuccsessAction = [this, id] {
        if (const SubscriptionData* row = FindRow(id))
            Halvo::Core::Asyncs::PromiseExtension::Forget(
                ApplySubscription(*row, _services.subscriptionsModel->Find(id)));
    };
    _buyItemInfo.FailureAction = [this] {
        if (auto* controller = ui())
            controller->OpenPurchaseErrorPopup();
        Refresh(false);
    };
    _buyItemInfo.UserCancelAction = [this] {
        if (auto* controller = ui())
            controller->OpenPopup(MetagameTextSettingType::UserCancelPurchase);
    };
    // Nothing to do here: success ends in Refresh through ApplySubscription, the failure action
    // calls it itself, and a cancel changes no record.
    _buyItemInfo.RefreshAction = [] {};
    if (_services.iapHost)
        IAP::IAPUtils::BuyItem(_buyItemInfo, _services.iapHost);
    else
        IAP::IAPUtils::BuyItem(_buyItemInfo);
}

Halvo::Core::Asyncs::Promise<> SubscriptionController::ApplySubscription(const SubscriptionData& data,
                                                                         SubscriptionModel* subscriptionModel) {
    if (!_alive)
        co_return;
    const std::int64_t today = TodayTicks();
    // Copied for use after the popup, when subscriptionModel may point to an entry that has moved.
    const std::string id = data.ID();
    if (subscriptionModel == nullptr)
        subscriptionModel = _services.subscriptionsModel->Find(id);
    // Saved before the popup, so the purchase is recorded even if the controller goes while it is
    // up. Today's stamp makes the slot show Purchased, and Settle finds the first gift due the
    // next day.
    if (subscriptionModel != nullptr) {
        subscriptionModel->LastUsedTime = today;
        subscriptionModel->Purchased = true;
    } else {
        _services.subscriptionsModel->Add(SubscriptionModel{id, true, today});
    }
    std::weak_ptr<int> alive = _alive;
    if (auto* controller = ui())
        co_await controller->ShowPopup(MetagameTextSettingType::SubscriptionCongratulation,
                                       UI::Metagame::LocalizedString(data.SubscriptedDescription()));
    if (alive.expired())
        co_return;
    // Found again: the saved list may have grown while the popup was up.
    if (const SubscriptionModel* model = _services.subscriptionsModel->Find(id))
        ApplyBuffs(*model, true);
    Refresh(false);
}

// Switches the perks on after a purchase and off when Settle finds the subscription ended; a perk
// without a row is skipped.
void SubscriptionController::ApplyBuffs(const SubscriptionModel& subscriptionModel, bool enable) const {
    const SubscriptionData* row = FindRow(subscriptionModel.ID);
    if (row == nullptr || !_alive)
        return;
    for (GameBuffType type : row->GameBuffs())
        if (const GameBuffData* buff = FindBuff(*_services.metagameData, type))
            buff->ActivationAction(enable);
}

// Runs the daily action of every perk of the subscription that has a row, not just that of
// DailyGift.
void SubscriptionController::ApplyDailyBuffs(const SubscriptionModel& subscriptionModel) const {
    const SubscriptionData* row = FindRow(subscriptionModel.ID);
    if (row == nullptr || !_alive)
        return;
    for (GameBuffType type : row->GameBuffs())
        if (const GameBuffData* buff = FindBuff(*_services.metagameData, type))
            buff->DailyAction();
}

EntityType SubscriptionController::GetEntityType(MetagameTablesData::SubscriptionSlotType slotType) {
    switch (slotType) {
    case MetagameTablesData::SubscriptionSlotType::Slot1:
        return EntityType::StoreSubscriptionSlot_1;
    case MetagameTablesData::SubscriptionSlotType::Slot2:
        return EntityType::StoreSubscriptionSlot_2;
    }
    return static_cast<EntityType>(0);
}

std::shared_ptr<const IBillingProduct> SubscriptionController::FindProduct(const std::string& productID) const {
    // Null before the store has answered and when offline, as well as for an unlisted ID.
    return _products ? IAP::FindStoreProduct(*_products, productID) : nullptr;
}

const SubscriptionData* SubscriptionController::FindRow(const std::string& id) const {
    // Dispose empties the services, so a late call ends here with null.
    if (!_services.metagameData)
        return nullptr;
    const auto& rows = _services.metagameData->SubscriptionData;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&id](const SubscriptionData& row) { return row.ID() == id; });
    return found == rows.end() ? nullptr : &*found;
}

void SubscriptionController::Dispose() {
    // The two infos go first, as their actions capture this without checking _alive. Resetting
    // _alive then stops pushed records and waiting coroutines, and the services they would use are
    // cleared after it. The destructor calls this too, so it can run twice.
    _productInfo.Dispose();
    _buyItemInfo.Dispose();
    _products.reset();
    _alive.reset();
    _services = {};
    _ui = {};
}

} // namespace Metagame::Store

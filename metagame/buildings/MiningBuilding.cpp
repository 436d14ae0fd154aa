/*
 * Turns the time since a building's last take into units, moves them to the inventory on a take,
 * and runs the store lookup and purchase behind the next level. A change of row, limit or lock
 * ends in Refresh, which starts a coroutine that may fetch the level's product and then pushes one
 * record to the registered views. Those records carry callbacks into the building, so views act on
 * it without holding it. Coroutines and callbacks share a weak handle to the building and ask it
 * again after each wait. The saved model comes from the helper at each use, because its reference
 * can go stale when another model is made.
 */
#include "metagame/buildings/MiningBuilding.h"

#include "metagame/buildings/BuildingUtils.h"
#include "metagame/buildings/IBuildingHelper.h"

#include "data/global/MetagameTextSettingType.h"
#include "data/models/BuildingsModel.h"
#include "data/tables/UpgradeState.h"
#include "metagame/iap/IAPUtils.h"
#include "metagame/iap/StoreProductFill.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/utils/PriceUtils.h"

#include "core/asyncs/TaskExtension.h"
#include "core/time/GameDateTime.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace Metagame::Buildings {

namespace {

using MetagameTablesData::InventoryItems::ChangeAmountReason;
using MetagameTablesData::InventoryItems::UpgradeState;
using UI::Metagame::MetagameTextSettingType;

// The view points into the caller's string, so the product must stay alive until the formatting
// call returns.
std::optional<std::string_view> Present(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

} // namespace

MiningBuilding::MiningBuilding(BuildingType buildingType, IBuildingHelper* buildingHelper)
    : BaseBuilding(buildingType)
    , _buildingHelper(buildingHelper)
    , _self(std::make_shared<MiningBuilding*>(this)) {
    // Made now, so that the saved state holds every building the town has.
    Model();
}

// Clearing the pointer as well as dropping the owner means that even a handle still locked reads
// null.
MiningBuilding::~MiningBuilding() {
    *_self = nullptr;
}

// The pointer holds until the next suspension; a coroutine must ask again after each co_await,
// since the building may be gone by then.
MiningBuilding* MiningBuilding::Alive(const Self& self) {
    const auto locked = self.lock();
    return locked ? *locked : nullptr;
}

BuildingModel& MiningBuilding::Model() {
    return _buildingHelper->GetBuildingModel(_buildingType);
}

// The id and the row are set together before Refresh: the next level is looked up by the id, the
// current one is read from the row.
void MiningBuilding::SetMiningBuildingItem(const std::string& miningItemID, const MiningBuildingItem* row) {
    _miningItemID = miningItemID;
    _miningItem = row;
    Refresh();
}

void MiningBuilding::SetStorageBuildingItem(std::int32_t storageLimit) {
    _storageLimit = storageLimit;
    Refresh();
}

// An unlock of an open building returns early. Setting the last take to now again would wipe out
// the units made so far.
void MiningBuilding::SetUnlock(bool unlock) {
    BuildingModel& model = Model();
    if (!unlock || model.Unlocked)
        return;
    model.Unlocked = true;
    model.SetLastTookTime(Halvo::Core::TimeUtils::GameDateTime::Now());
    Refresh();
}

std::int32_t MiningBuilding::GetCount() {
    BuildingModel& model = Model();
    if (!model.Unlocked)
        return -1;
    if (_miningItem == nullptr)
        return 0;
    const float hours =
        static_cast<float>((Halvo::Core::TimeUtils::GameDateTime::Now() - model.LastTookTime()).TotalHours());
    // The upper bound below is raised to at least 0, because std::clamp needs its bounds in order
    // and a negative row limit would break that.
    const float made = hours * _miningItem->MiningSpeed();
    // A clock set back makes nothing rather than a debt.
    const float capped = std::clamp(made, 0.0f, static_cast<float>(std::max(_miningItem->StorageLimit(), 0)));
    // A started unit does not count: 2.9 made gives 2.
    return static_cast<std::int32_t>(std::trunc(capped));
}

const MiningBuilding::MiningBuildingItem* MiningBuilding::GetNextItem() const {
    return BuildingUtils::GetNextItem<MiningBuildingItem>(*_buildingHelper, _miningItemID);
}

// Takes what fits and moves the last take so that the rest is still there. With 30 made at 5 per
// hour, 80 held and a limit of 100, 20 are taken; the 10 left equal 2 hours, so the last take
// becomes two hours ago and GetCount gives 10 again.
void MiningBuilding::Use() {
    const std::int32_t count = GetCount();
    if (count < 1 || _miningItem == nullptr)
        return;
    const std::string& produced = _miningItem->MiningItemID();
    const auto* entry = _buildingHelper->GetInventoryItem(produced);
    // Held in 64 bits so that the sum with the count below cannot overflow. No entry yet counts as
    // 0 held.
    const std::int64_t held = entry ? entry->Count() : 0;
    std::int64_t taken = count;
    if (_storageLimit > -1 && held + count > _storageLimit)
        taken = std::max<std::int64_t>(0, _storageLimit - held);
    // A full storage takes nothing and the building keeps all it made, its last take included.
    if (taken > 0) {
        _buildingHelper->AddInventoryItem(produced, static_cast<std::int32_t>(taken), ChangeAmountReason::Mining);
        // What did not fit stays in the building; the unit in production is dropped.
        const float leftHours = static_cast<float>(count - taken) / _miningItem->MiningSpeed();
        // Written after the units are handed over, and skipped when nothing was taken, so a full
        // storage costs the player no production time.
        Model().SetLastTookTime(Halvo::Core::TimeUtils::GameDateTime::Now().AddHours(-leftHours));
    }
    // Pushes directly instead of refreshing, so a take starts no product lookup.
    Push(FillProductState::Unuse);
}

// Does not wait for the result: the record may reach the views later, after the lookup. The
// coroutine is given the weak handle, not this.
void MiningBuilding::Refresh() {
    Halvo::Core::TaskExtension::Forget(RunRefresh(_self));
}

// Without a product id, or with the right product already held, this runs through to the push
// without waiting. Otherwise the push comes after the lookup, and after the pause when that
// failed.
Engine::Task<> MiningBuilding::RunRefresh(Self self) {
    MiningBuilding* building = Alive(self);
    if (building == nullptr || building->_miningItem == nullptr)
        co_return;
    const std::string productID = building->_miningItem->UpgradeIAPProductID();
    if (!productID.empty()) {
        bool held = false;
        // A held product can belong to an earlier level. When the row's id differs it is dropped,
        // so the price and the purchase never refer to the old level.
        if (building->_product) {
            held = building->_product->definitionId() == productID;
            if (!held) {
                building->_product.reset();
                building->_fillProductState = FillProductState::Unuse;
            }
        }
        // Another refresh's lookup under way (Init) is not started again.
        if (!held && building->_fillProductState == FillProductState::Unuse) {
            // Set before the first co_await, since other refreshes can run while this one is
            // suspended.
            building->_fillProductState = FillProductState::Init;
            const FillProductState result = co_await building->FillIAPProduct(productID);
            if ((building = Alive(self)) == nullptr)
                co_return;
            // The pause belongs to the lookup: a refresh meanwhile still sees it under way.
            if (result != FillProductState::Success) {
                co_await Engine::Task<>::Delay(FailedFillPauseMilliseconds);
                if ((building = Alive(self)) == nullptr)
                    co_return;
            }
            building->_fillProductState = result;
        }
    }
    building->Push(building->_fillProductState);
    // The result belongs to the record just pushed. After a failure no product is held, so Unuse
    // lets the next refresh try again; after a success the held product is what prevents a new
    // lookup.
    building->_fillProductState = FillProductState::Unuse;
}

Engine::Task<FillProductState> MiningBuilding::FillIAPProduct(std::string productID) {
    return RunFill(_self, std::move(productID));
}

// Works on copies of the handle and the id, which live in the coroutine's frame for as long as the
// lookup takes.
Engine::Task<FillProductState> MiningBuilding::RunFill(Self self, std::string productID) {
    MiningBuilding* building = Alive(self);
    if (productID.empty() || building == nullptr)
        co_return FillProductState::Error;
    std::shared_ptr<IAP::IIAPHost> host = building->_buildingHelper->GetIAPHost();
    if (!host)
        co_return FillProductState::Error;
    const IAP::StoreProductFill fill = co_await IAP::FillStoreProduct(std::move(host), std::move(productID));
    if ((building = Alive(self)) == nullptr)
        co_return FillProductState::Error;
    // Stored before the state is checked, so whatever the lookup returned replaces the previous
    // product.
    building->_product = fill.product;
    if (fill.state != FillProductState::Success)
        co_return fill.state;
    // A product the store does not list is a failure: marking the item would only start the next lookup.
    if (!building->_product)
        co_return FillProductState::Error;
    // Makes the views refresh with the product now held; that refresh finds the matching id and
    // starts no second lookup.
    building->_buildingHelper->SetModified(building->_miningItemID);
    co_return FillProductState::Success;
}

// Fills the purchase record and hands it to the store. The result comes back through the
// callbacks, possibly after the building is gone, so they capture the weak handle.
void MiningBuilding::BuyEntity() {
    if (!_product)
        return;
    _gameBuyItemInfo.Product = _product;
    _gameBuyItemInfo.BaseProdID = _product->definitionId();
    _gameBuyItemInfo.FromScreen.clear();
    _gameBuyItemInfo.LastMissionID = _buildingHelper->GetLastMissionID();
    _gameBuyItemInfo.MetaGameUIController = _buildingHelper->GetMetaGameUIController();
    const Self self = _self;
    _gameBuyItemInfo.SuccsessAction = [self] {
        if (MiningBuilding* building = Alive(self))
            building->OnBought();
    };
    _gameBuyItemInfo.FailureAction = [self] {
        if (MiningBuilding* building = Alive(self))
            building->OnPurchaseFailed();
    };
    _gameBuyItemInfo.UserCancelAction = [self] {
        if (MiningBuilding* building = Alive(self))
            if (auto* ui = building->_buildingHelper->GetMetaGameUIController())
                ui->OpenPopup(MetagameTextSettingType::UserCancelPurchase);
    };
    // Nothing to do here: OnBought marks the item and OnPurchaseFailed refreshes by itself.
    _gameBuyItemInfo.RefreshAction = [] {};
    IAP::IAPUtils::BuyItem(_gameBuyItemInfo, _buildingHelper->GetIAPHost());
}

// The product is dropped first because it belongs to the level just bought; the refresh that
// follows then looks up the one for the new row.
void MiningBuilding::OnBought() {
    _product.reset();
    _fillProductState = FillProductState::Unuse;
    _buildingHelper->AddInventoryItem(_miningItemID, 1, ChangeAmountReason::UpgradeProductionItem);
    // A first level makes the entry without a refresh of its own.
    _buildingHelper->SetModified(_miningItemID);
    _buildingHelper->PlayerPay();
    // Read after the level was added: a count of 1 means the building was just bought, 2 or more
    // means an upgrade.
    const auto* entry = _buildingHelper->GetInventoryItem(_miningItemID);
    if (auto* ui = _buildingHelper->GetMetaGameUIController())
        ui->OpenPopup(entry != nullptr && entry->Count() > 1 ? MetagameTextSettingType::UpgradeQuarryCongratulation
                                                             : MetagameTextSettingType::BoughtQuarryCongratulation);
}

// With the product dropped, the Refresh below fetches it anew instead of reusing the one whose
// purchase failed.
void MiningBuilding::OnPurchaseFailed() {
    _product.reset();
    _fillProductState = FillProductState::Unuse;
    Refresh();
    if (auto* ui = _buildingHelper->GetMetaGameUIController())
        ui->OpenPurchaseErrorPopup();
}

std::string MiningBuilding::GetBuyPrice() const {
    if (!_product)
        return {};
    return UI::Utils::PriceUtils::FormatIAPPrice(Present(_product->isoCurrencyCode()), _product->localizedPrice(),
                                                 Present(_product->localizedPriceString()));
}

// The refresh gives a newly added view its record without waiting for a change. Before a row is
// known nothing is pushed, and SetMiningBuildingItem does it later.
void MiningBuilding::RegisterRefreshAction(const Refresher& refresher) {
    _refreshAction.Add(refresher);
    Refresh();
}

void MiningBuilding::UnregisterRefreshAction(const Refresher& refresher) {
    _refreshAction.Remove(refresher);
}

// The purchase record is disposed along with the views because it carries the product, the
// callbacks and the UI controller.
void MiningBuilding::ClearRefreshAction() {
    _refreshAction.Clear();
    _gameBuyItemInfo.Dispose();
}

// Needs a row, as the currency is found through it; Push checks that first.
std::shared_ptr<MiningRefreshInfo> MiningBuilding::MakeInfo(FillProductState fillProductState) {
    auto info = std::make_shared<MiningRefreshInfo>();
    const MiningBuildingItem* next = GetNextItem();
    info->ItemID = _miningItemID;
    info->Item = BuildingUtils::Unowned(_miningItem);
    info->NextItem = BuildingUtils::Unowned(next);
    info->BuildingModel = _buildingHelper->GetSavedBuildingView(_buildingType);
    // No next row shows as the top level, and the player's level is then not asked for.
    info->UpgradeViewState = next ? next->GetUpgradeState(_buildingHelper->GetPlayerLevel()) : UpgradeState::MaxUpgrade;
    info->StorageLimit = _storageLimit;
    info->Currency = BuildingUtils::Unowned(_buildingHelper->GetInventoryItem(_miningItem->MiningItemID()));
    const Self self = _self;
    // Computed when the view calls it, so the number on show can grow without a new record. Once
    // the building is gone it gives 0.
    info->GetCount = [self] {
        MiningBuilding* building = Alive(self);
        return building ? building->GetCount() : 0;
    };
    info->UseEntityAction = [self](EntityType entityType) {
        if (MiningBuilding* building = Alive(self))
            building->_buildingHelper->UseEntity(entityType);
    };
    info->GetBuyPrice = [self] {
        MiningBuilding* building = Alive(self);
        return building ? building->GetBuyPrice() : std::string();
    };
    info->BuyEntityAction = [self] {
        if (MiningBuilding* building = Alive(self))
            building->BuyEntity();
    };
    info->RefreshAction = [self] {
        if (MiningBuilding* building = Alive(self))
            building->Refresh();
    };
    info->FillProductState = fillProductState;
    return info;
}

// Both checks come before MakeInfo, which spares the lookups when no view listens and guards its
// use of the row.
void MiningBuilding::Push(FillProductState fillProductState) {
    if (!_refreshAction.empty() && _miningItem != nullptr)
        _refreshAction.Push(MakeInfo(fillProductState));
}

} // namespace Metagame::Buildings

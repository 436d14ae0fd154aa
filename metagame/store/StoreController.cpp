/*
 * Turns the store table into products and carries out the purchases they ask for. The constructor
 * creates the products with this controller as their provider, and they come back through it for
 * slot refreshers and buying. A chest goes through BuyChest, whose storage check may open a popup,
 * and then OpenChest; a pack goes through BuyItemsPack, which settles the counts before the
 * inventory is asked. Callbacks from Bind, FillCounter and RegisterRefrefreshByItemType hold a
 * weak reference to _self, so they stop acting once Dispose or the destructor drops it.
 */
#include "metagame/store/StoreController.h"

#include "metagame/store/ChestStoreProduct.h"
#include "metagame/store/FillStorageProduct.h"
#include "metagame/store/MarketStoreProduct.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/models/StoreModel.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/runtime/Enum.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <stdexcept>

namespace Metagame::Store {

namespace {

using MetagameTablesData::GameProductType;
using MetagameTablesData::ItemType;
using MetagameTablesData::PriceType;
using MetagameTablesData::Chests::StateChest;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Marks a pack count that fills the storage of its currency.
constexpr std::int32_t FillUpCount = -1;

} // namespace

StoreController::StoreController(const MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                                 UI::Metagame::MetaGameUIController* metagameUIController, StoreModel* storeModel)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _metagameUIController(metagameUIController)
    , _storeModel(storeModel)
    , _self(std::make_shared<StoreController*>(this)) {
    if (!_metagameData || !_inventory || !_storeModel)
        throw std::invalid_argument("StoreController: the tables, the inventory and the store model are required");
    // Runs last, when the members are set: products call back into this controller while they are
    // made, and FillCounter copies _self.
    CreateProducts();
}

StoreController::~StoreController() = default;

void StoreController::CreateProducts() {
    for (const MetagameTablesData::StoreData& row : _metagameData->StoreData) {
        switch (row.ProductType()) {
        case GameProductType::Chest:
            _products.push_back(ChestStoreProduct::Create(row, *this));
            break;
        case GameProductType::Gold:
            _products.push_back(MarketStoreProduct::Create(row, *this));
            break;
        case GameProductType::FillHerbageStorage:
            // The product gets a function, not a number, so the missing amount is worked out at
            // each call and follows the inventory.
            _products.push_back(
                FillStorageProduct::Create(row, *this, ItemType::CurrencyHerbage, FillCounter(CurrencyType::Herbage)));
            break;
        case GameProductType::FillMetalStorage:
            _products.push_back(
                FillStorageProduct::Create(row, *this, ItemType::CurrencyMetal, FillCounter(CurrencyType::Metal)));
            break;
        default:
            // Real-money packs belong to the in-app store.
            break;
        }
    }
}

void StoreController::Dispose() {
    // Dropped first, so callbacks still held elsewhere find nothing to lock before the pointers
    // below become null.
    _self.reset();
    _products.clear();
    _metagameData = nullptr;
    _inventory = nullptr;
    _metagameUIController = nullptr;
    _storeModel = nullptr;
}

std::function<void()> StoreController::Bind(std::function<void(StoreController&)> action) const {
    // The returned function may outlive the controller, so it holds this weak reference and not a
    // bare this. Locking keeps only the pointer cell alive, not the controller; the check is
    // enough because everything runs on the main thread.
    std::weak_ptr<StoreController*> self = _self;
    return [self, action = std::move(action)] {
        if (auto alive = self.lock())
            action(**alive);
    };
}

IStoreProductProvider::SlotRefresher StoreController::GetEntityTypeRefresher(EntityType entityType) const {
    // An empty function means there is no slot to push to; MarketStoreProduct tests for that
    // before calling.
    return _metagameUIController ? _metagameUIController->GetEntityTypeRefresher(entityType) : SlotRefresher();
}

void StoreController::BuyChest(const std::string& itemID, const Price& price) {
    BuyChest(itemID, price, {});
}

void StoreController::BuyChest(const std::string& itemID, const Price& price, std::function<void()> action) {
    if (!_metagameData || !_inventory)
        return;
    const auto space = Chests::ChestUtils::CheckSpace(*_metagameData, *_inventory, itemID);
    // A full storage doesn't refuse the chest: the popup gets an action that goes straight to
    // OpenChest, past this check. Without a UI controller there is no popup and the chest opens at
    // once.
    if (space != Inventory::StorageFillType::NotFull && _metagameUIController) {
        _metagameUIController->OpenNoSpaceInStoragePopup(
            space == Inventory::StorageFillType::MetalFull ? EntityType::Mine : EntityType::Ferma,
            Bind([itemID, price, action = std::move(action)](StoreController& store) {
                store.OpenChest(itemID, price, action);
            }));
        return;
    }
    OpenChest(itemID, price, action);
}

void StoreController::OpenChest(const std::string& itemID, const Price& price, const std::function<void()>& action) {
    if (!_metagameData || !_inventory)
        return;
    // Shared because the opening window receives the same set. The contents are generated before
    // the purchase, and a refused purchase just drops them.
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    Chests::ChestUtils::GenerateChestItemSet(*_metagameData, *_inventory, itemID, *set);
    const Reason reason = price.IsEmpty() ? Reason::BuyFreeChestInStore : Reason::BuyChestInStore;
    // The inventory gets the price and the items in one call; when it answers false, no event,
    // window or action follows.
    if (!_inventory->OpenStoreChestItems(price, *set, reason))
        return;
    using Data::TarvexAnalytics;
    // Reported only after the purchase went through, so the emerald count sent is the balance
    // after it.
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::BuyItemInStoreEvent))
        ->AddParam(TarvexAnalytics::ReasonParam, Runtime::EnumName(reason))
        .AddParam(TarvexAnalytics::ItemIDParam, itemID)
        .AddParam(TarvexAnalytics::ItemCountParam, _inventory->GetCarrencyCount(CurrencyType::Emerald, 0))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
    // An item without catalogue data only loses the window. The level and icon are written before
    // the set is handed over.
    if (const auto* chest = Chests::ChestUtils::GetCatalogueChestData(*_metagameData, itemID)) {
        set->chestLevel = chest->ChestLevel();
        set->chestIcon = chest->Icon();
        if (_metagameUIController)
            _metagameUIController->OpenOpeningChestWindow(set);
    }
    // Whatever the window: the chest was granted.
    if (action)
        action();
}

void StoreController::BuyItemsPack(const MetagameTablesData::ItemsPackData& itemsPackData, const Price& price) {
    if (!_inventory || !_metagameData)
        return;
    // A copy in which each -1 becomes the missing amount. With a metal limit of 500 and 420 held,
    // -1 becomes 80; with 520 held it becomes 0 and the entry is dropped.
    MetagameTablesData::ItemsPackData bought;
    for (const MetagameTablesData::ItemPackData& item : itemsPackData.Items) {
        if (item.GetCount() != FillUpCount) {
            bought.Items.push_back(item);
            continue;
        }
        const auto* gameItem = _metagameData->GetGameItem(item.GetItemID());
        const ItemType itemType = gameItem ? gameItem->GetItemType() : ItemType::Unknown;
        // A fill of an item the inventory has no entry for is left out, as is one that is neither
        // metal nor herbage.
        if (!_inventory->GetItem(item.GetItemID()))
            continue;
        std::int32_t missing = 0;
        if (itemType == ItemType::CurrencyMetal)
            missing = GetFillCount(CurrencyType::Metal, _inventory->MetalStorageLimit());
        else if (itemType == ItemType::CurrencyHerbage)
            missing = GetFillCount(CurrencyType::Herbage, _inventory->HerbageStorageLimit());
        // Above the limit the storage has nothing to take: never a negative count.
        if (missing > 0)
            bought.Items.emplace_back(item.GetItemID(), missing);
    }
    // Fixed counts were copied unchecked, so zeros may be in the list; one positive count is
    // enough to go on.
    const bool addsSomething =
        std::any_of(bought.Items.begin(), bought.Items.end(),
                    [](const MetagameTablesData::ItemPackData& item) { return item.GetCount() > 0; });
    if (!addsSomething)
        return;
    _inventory->BuyItemsPack(bought, price, Reason::BuyOnMarket);
}

std::int64_t StoreController::GetUnlockFreechestTime() const {
    return _storeModel ? _storeModel->FreeChestUnlockedTicks : 0;
}

void StoreController::SetFreeChestUnlockedTicks(std::int64_t ticks) {
    if (_storeModel)
        _storeModel->FreeChestUnlockedTicks = ticks;
}

std::shared_ptr<ChestFillingInfo> StoreController::GetChestFillingInfo(const std::string& ItemID, PriceType priceType,
                                                                       const Price& price) {
    const auto* chest = _metagameData ? Chests::ChestUtils::GetChestData(*_metagameData, ItemID) : nullptr;
    if (!chest)
        return nullptr;
    // The price type alone decides this: Time gives a free chest and other types a stash chest,
    // even if the price is empty.
    const StateChest state = priceType == PriceType::Time ? StateChest::FreeChest : StateChest::StashChest;
    return std::make_shared<ChestFillingInfo>(
        *chest, std::make_shared<ChestButtonInfo>(
                    state, price, 0.0, 0, 0.0f,
                    Bind([ItemID, price](StoreController& store) { store.BuyChest(ItemID, price); })));
}

void StoreController::RegisterRefrefreshByItemType(ItemType itemType, ItemRefresher refreshAction) {
    if (!_inventory || !refreshAction)
        return;
    std::weak_ptr<StoreController*> self = _self;
    // The wrapper may be called after the controller is gone; the check then swallows the call.
    _inventory->RegisterRefrefreshByItemType(itemType,
                                             [self, refreshAction = std::move(refreshAction)](auto* entry, auto* item) {
                                                 if (!self.expired())
                                                     refreshAction(entry, item);
                                             });
}

std::function<std::int32_t()> StoreController::FillCounter(CurrencyType currency) const {
    std::weak_ptr<StoreController*> self = _self;
    return [self, currency]() -> std::int32_t {
        auto alive = self.lock();
        const StoreController* store = alive ? *alive : nullptr;
        if (!store || !store->_inventory)
            return 0;
        const Inventory::Inventory& inventory = *store->_inventory;
        // A currency other than Metal is measured against the herbage limit; CreateProducts asks
        // for just these two.
        return store->GetFillCount(currency, currency == CurrencyType::Metal ? inventory.MetalStorageLimit()
                                                                             : inventory.HerbageStorageLimit());
    };
}

std::int32_t StoreController::GetFillCount(CurrencyType currency, std::int32_t limit) const {
    const auto* entry = _inventory ? _inventory->GetItemByCurrencyType(currency) : nullptr;
    if (!entry)
        return 0;
    return std::max(0, limit - entry->Count());
}

} // namespace Metagame::Store

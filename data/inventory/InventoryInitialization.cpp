/*
 * Builds the inventory's starting state from the table data and manages the hooks that run before
 * an operation. Initialization stores the models first because the later steps read them through
 * members. The catalogue-driven part, FirstInitialization, runs once until Clear resets
 * _startInit, while exchange rates, lottery settings, the remembered bomb and potion and the
 * dialogs are refreshed on every call.
 */
#include "data/inventory/Inventory.h"

#include "data/tables/MetagameDataUtils.h"

#include <algorithm>
#include <iterator>

namespace Metagame::Inventory {

using MetagameTablesData::MetagameDataUtils;

// The models are kept by address, not copied, so they have to outlive the inventory's use of them.
// The dialog provider may be null.
void Inventory::Initialization(GameProgressModel& gameProgress, const MetagameTablesData::IMetagameData& metagameData,
                               UpgradeStatisticsModel& upgradeStatistics, StorylineStatisticsModel& storylineStatistics,
                               const Laboratory::ResearchModel& researchModel, IInventoryDialogProvider* dialogProvider,
                               const IInventoryPriceUtils* priceUtils) {
    _researchModel = &researchModel;
    _gameProgress = &gameProgress;
    _metagameData = &metagameData;
    _upgradeStatistics = &upgradeStatistics;
    _storylineStatistics = &storylineStatistics;
    // The flag is raised before the work, so a nested call would not start it again. A later call
    // with other table data keeps the consumables and currency links of the first run unless Clear
    // comes between.
    if (!_startInit) {
        _startInit = true;
        FirstInitialization();
    }
    InitExchangeRates();
    _lotteryPlayerHelperExchangeRate =
        static_cast<float>(metagameData.GetSettingIntParametr("LotteryPlayerHelperExchangeRate", 0));
    _lotteryPlayerHelperMaxCopies =
        static_cast<float>(metagameData.GetSettingIntParametr("LotteryPlayerHelperMaxCopies", 0));
    // This has to follow the first set-up, which fills the item list being searched.
    _bombItemEquiped = FirstEquiped(ItemType::BombItem);
    _potionItemEquiped = FirstEquiped(ItemType::PotionItem);
    BindDialogs(dialogProvider, priceUtils);
    // Raised last, so after Clear it stays false until the steps above have finished.
    IsInited = true;
}

// A null provider is stored too, but the texts loaded earlier then stay in place.
void Inventory::BindDialogs(IInventoryDialogProvider* dialogProvider, const IInventoryPriceUtils* priceUtils) {
    _dialogProvider = dialogProvider;
    _priceUtils = priceUtils;
    if (dialogProvider != nullptr) {
        InitDialogTexts();
    }
}

void Inventory::FirstInitialization() {
    BuildAnalyticsHooks();
    _consumables.clear();
    for (const GameItem* item : _metagameData->GetGameItems()) {
        if (item->GetItemType() == ItemType::PotionItem || item->GetItemType() == ItemType::BombItem) {
            _consumables.push_back({item->ID(), item->GetItemType()});
        }
    }
    // Measured before AddItems, which puts zero-count entries in the list and would make an empty
    // inventory look used. Zero entries here means the start items are granted; a single held
    // entry is enough to skip them.
    const std::size_t heldBefore = _inventoryModel.Items().size();
    AddItems(_metagameData->GetInventoryItemIDs());
    if (heldBefore == 0) {
        Reinitialization(_metagameData->GetInventoryItems());
    }
    std::vector<std::pair<CurrencyType, std::string>> currencyList;
    // CurrencyType::Unknown ends the range and is not linked itself. A currency matching two
    // catalogue items yields two pairs, which Init settles.
    for (std::int32_t value = 0; value < static_cast<std::int32_t>(CurrencyType::Unknown); ++value) {
        const auto currency = static_cast<CurrencyType>(value);
        const ItemType itemType = MetagameDataUtils::GetItemTypeByCurrencyType(currency);
        for (const GameItem* item : _metagameData->GetGameItems()) {
            if (item->GetItemType() == itemType) {
                currencyList.emplace_back(currency, item->ID());
            }
        }
    }
    Init(currencyList);
}

// Only missing IDs get an entry, with count 0; entries already held keep their counts.
void Inventory::AddItems(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (GetItem(id) == nullptr) {
            _inventoryModel.Items().push_back(std::make_shared<InventoryItem>(id, 0));
        }
    }
}

void Inventory::Reinitialization(const std::vector<InventoryItem>& startItems) {
    for (const InventoryItem& item : startItems) {
        AddItem(item.ID(), item.Count(), Reason::TakeOnStart);
    }
}

// Links each currency to its inventory entry, creating an empty one where needed. The map and the
// model share the same object, so a count changed through one is seen through the other. For a
// repeated currency the last pair wins.
void Inventory::Init(const std::vector<std::pair<CurrencyType, std::string>>& currencyList) {
    // Replaces any earlier map with an empty one, so old links do not linger.
    _currencyItems.emplace();
    for (const auto& [currency, id] : currencyList) {
        EntryPtr entry = SharedById(id);
        if (entry == nullptr) {
            entry = std::make_shared<InventoryItem>(id, 0);
            _inventoryModel.Items().push_back(entry);
        }
        entry->SetRemovable(false);
        (*_currencyItems)[currency] = std::move(entry);
    }
}

void Inventory::InitExchangeRates() {
    static constexpr std::pair<CurrencyType, std::string_view> Settings[] = {
        {CurrencyType::Gold, "GoldExchangeRate"},
        {CurrencyType::Herbage, "HerbageExchangeRate"},
        {CurrencyType::Metal, "MetalExchangeRate"},
        {CurrencyType::Scrolls, "ScrollsExchangeRate"},
        {CurrencyType::DarkCrystals, "DarkCrystalsExchangeRate"},
        {CurrencyType::LotteryTickets, "LotteryTicketsExchangeRate"}};
    // Initialization may run again, and without this the rates would be appended a second time.
    _exchangeRates.clear();
    for (const auto& [currency, setting] : Settings) {
        _exchangeRates.emplace_back(currency, _metagameData->GetSettingFloatParametr(setting, 0.0f));
    }
}

// Reads through _dialogProvider unchecked; BindDialogs calls it only for a non-null provider.
void Inventory::InitDialogTexts() {
    _shortMoneyText = _dialogProvider->GetShortMoneyText();
    _additionalPerchaseTitle = _dialogProvider->GetNotEnoughResourcesText();
    _additionalPerchaseText = _dialogProvider->GetAdditionalPurchaseText();
}

// Returns the first match in list order, or null if no item of the type is equipped.
Inventory::EntryPtr Inventory::FirstEquiped(ItemType itemType) const {
    for (const EntryPtr& entry : _inventoryModel.Items()) {
        const GameItem* item = CatalogueItem(*entry);
        if (entry->Equiped() && item != nullptr && item->GetItemType() == itemType) {
            return entry;
        }
    }
    return nullptr;
}

// Lowering _startInit makes the next Initialization rebuild the analytics hooks, consumables and
// currency links emptied here. The model pointers keep their values until that call replaces them.
void Inventory::Clear() {
    IsInited = false;
    _startInit = false;
    _inventoryModel.Items().clear();
    _currencyItems.reset();
    _refresherMap.clear();
    _preOperationActionMap.clear();
    _exchangeRates.clear();
    _analyticsEvents.clear();
    _consumables.clear();
    _itemRefreshers.clear();
    _currencyRefreshCount = 0;
}

// An operation type other than Register means removal. Registering creates the map slots on
// demand, while removal uses find so that an unknown pair adds no empty slot.
void Inventory::RegisterPreOperationActionByItemType(OperationType operationType, InventoryOperationType invOperType,
                                                     ItemType itemType, const CounterAction& preOperationAction) {
    if (operationType == OperationType::Register) {
        _preOperationActionMap[invOperType][itemType].Subscribe(preOperationAction);
        return;
    }
    const auto operation = _preOperationActionMap.find(invOperType);
    if (operation == _preOperationActionMap.end()) {
        return;
    }
    const auto hooks = operation->second.find(itemType);
    if (hooks == operation->second.end()) {
        return;
    }
    hooks->second.Unsubscribe(preOperationAction);
}

void Inventory::RegisterOperationOpenStoreChestAction(OperationType operationType, const OpenStoreChestAction& action) {
    if (operationType == OperationType::Register) {
        _preOperationOpenStoreChestAction.Subscribe(action);
        return;
    }
    _preOperationOpenStoreChestAction.Unsubscribe(action);
}

// Hooks are chosen by operation and by the item's catalogue type. A null entry, a missing
// catalogue row or a pair without hooks means nothing runs, and the amount is passed on unchanged.
void Inventory::RunPreOperationActions(const InventoryItem* entry, InventoryOperationType operation,
                                       std::int32_t amount, Reason reason) {
    if (entry == nullptr) {
        return;
    }
    const GameItem* item = CatalogueItemOrWarn(*entry);
    if (item == nullptr) {
        return;
    }
    const auto hooks = _preOperationActionMap.find(operation);
    if (hooks == _preOperationActionMap.end()) {
        return;
    }
    const auto found = hooks->second.find(item->GetItemType());
    if (found == hooks->second.end()) {
        return;
    }
    // The hooks as they were when the run began: a hook may register or remove hooks while they run.
    found->second.Raise(IncrementCounterInfo(item->GetItemType(), amount, reason));
}

} // namespace Metagame::Inventory

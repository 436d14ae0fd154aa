#pragma once

#include "data/inventory/Consumable.h"
#include "data/inventory/EquipParam.h"
#include "data/inventory/IInventoryDialogProvider.h"
#include "data/inventory/IInventoryPriceUtils.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/inventory/InventoryModel.h"
#include "data/inventory/InventoryOperationType.h"
#include "data/inventory/PlayerHelperInfo.h"
#include "data/inventory/StorageFillType.h"
#include "data/models/BaseCounterInfo.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/ChangeType.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/HeroType.h"
#include "data/models/IPriceInventory.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/models/InventoryItem.h"
#include "data/models/InventoryPrice.h"
#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/models/ResearchModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/models/UpgradeStatisticsModel.h"
#include "data/tables/GameItem.h"
#include "data/tables/IMetagameData.h"
#include "data/tables/ItemsPackData.h"
#include "data/views/ExchangeRate.h"

#include "core/asyncs/Promise.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::Inventory {

// The player's holding of every countable thing of the metagame, over the saved entries. Every count change goes
// through one path (Change) that refuses a negative amount, holds the count between 0 and the 32-bit limit, runs
// the pre-operation hooks once, queues the entry's view refresh and reports the change with its reason; which of
// these a public operation does is fixed per operation. No operation throws for absent entries, catalogue items or
// currencies: it does nothing, and queries answer none, 0 or the caller's default. Main thread only.
class Inventory final : public IPriceInventory {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using ItemType = MetagameTablesData::ItemType;
    using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
    using CounterAction = Runtime::Delegate<void(const BaseCounterInfo&)>;
    using OpenStoreChestAction = Runtime::Delegate<void(const IncrementCounterInfo&)>;
    // Redraws the views of one entry; the entry is null for a catalogue item the player holds no entry of.
    using Refresher = std::function<void(InventoryItem*, GameItem*)>;

    // The model outlives the inventory.
    explicit Inventory(InventoryModel& inventoryModel);
    ~Inventory() override;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Lifecycle. The collaborators outlive the inventory (or the next Initialization); the dialog provider and
    // price utilities may be null, and the money dialogs are shown only while both are bound.
    void Initialization(GameProgressModel& gameProgress, const MetagameTablesData::IMetagameData& metagameData,
                        UpgradeStatisticsModel& upgradeStatistics, StorylineStatisticsModel& storylineStatistics,
                        const Laboratory::ResearchModel& researchModel, IInventoryDialogProvider* dialogProvider,
                        const IInventoryPriceUtils* priceUtils = nullptr);
    // Binds the money dialogs to a scene's provider (both null unbinds them): the inventory outlives the scene
    // whose UI shows them, and a later visit initialises nothing again.
    void BindDialogs(IInventoryDialogProvider* dialogProvider, const IInventoryPriceUtils* priceUtils);
    void Clear();
    bool IsInited = false;
    void SetStorageLimits(std::int32_t herbageStorageLimit, std::int32_t metalStorageLimit);
    std::int32_t HerbageStorageLimit() const { return _herbageStorageLimit; }
    std::int32_t MetalStorageLimit() const { return _metalStorageLimit; }
    void SetResearchModifiers(const Laboratory::ResearchModel& researchModel) { _researchModel = &researchModel; }

    // Changes. An entry is one this inventory holds (from GetItem and the other queries); any other pointer counts
    // as absent.
    const InventoryModel::ItemList& Items() const { return _inventoryModel.Items(); }
    void AddItem(InventoryItem* entry, std::int32_t count, Reason reason);
    void AddItem(std::string_view itemID, std::int32_t count, Reason reason);
    void RemoveItem(InventoryItem* entry, std::int32_t count, Reason reason);
    void RemoveItem(std::string_view itemID, std::int32_t count, Reason reason);
    void Unlock(std::string_view id, Reason changeAmountReason);
    void GiveItem(InventoryItem* entry, std::int32_t count, Reason reason);
    void FixCountItem(InventoryItem* entry, std::int32_t count, Reason reason);

    // Queries. Entries stay valid until they are removed or the inventory is cleared.
    InventoryItem* GetItem(std::string_view id) const;
    bool CheckRemoveItem(std::string_view itemID) const { return GetItem(itemID) != nullptr; }
    bool CheckUnlockItem(std::string_view id) const;
    bool CheckEquipedItem(std::string_view id) const;
    std::vector<InventoryItem*> GetItemsByType(ItemType itemType) const;
    const InventoryItem* GetItemByCurrencyType(CurrencyType type) const override;
    InventoryItem* GetItemByCurrencyType(CurrencyType type);
    std::int32_t GetCarrencyCount(CurrencyType currencyType, std::int32_t defaultValue) const;
    std::int32_t GetItemCount(ItemType itemType, std::int32_t defaultValue) const;
    std::int32_t GetCountChests() const;
    bool HasEmptyChestSlot() const { return GetCountChests() < 4; }
    std::int32_t GetCardCount() const;
    StorageFillType GetStorageFillType(const Price& price) const;

    // Hooks, run before an entry changes. The …Scoped forms register, and unregister when the subscription ends;
    // nothing then when the inventory went first or its hooks were cleared meanwhile.
    void RegisterPreOperationActionByItemType(OperationType operationType, InventoryOperationType invOperType,
                                              ItemType itemType, const CounterAction& preOperationAction);
    [[nodiscard]] Runtime::ScopedSubscription
    RegisterPreOperationActionByItemTypeScoped(InventoryOperationType invOperType, ItemType itemType,
                                               const CounterAction& preOperationAction) {
        return _preOperationActionMap[invOperType][itemType].SubscribeScoped(preOperationAction);
    }
    void UnregisterPreOperationActions() { _preOperationActionMap.clear(); }
    void RegisterOperationOpenStoreChestAction(OperationType operationType, const OpenStoreChestAction& action);
    [[nodiscard]] Runtime::ScopedSubscription
    RegisterOperationOpenStoreChestActionScoped(const OpenStoreChestAction& action) {
        return _preOperationOpenStoreChestAction.SubscribeScoped(action);
    }

    // Payments. A paying operation checks the whole price first and pays nothing when it cannot be paid.
    bool CheckPrice(const Price& price) const;
    bool CheckPrice(const InventoryPrice& price) const;
    void Payment(const Price& price, Reason reason);
    void Payment(const InventoryPrice& price, Reason reason);
    void AddPrice(const InventoryPrice& inventoryPrice, Reason reason);
    void AddCurrencies(const Price* money, Reason reason);
    void AddCurrencies(const Price& money, Reason reason) { AddCurrencies(&money, reason); }
    bool BuyOperation(const Price& price, const std::function<void()>& action, Reason reason);
    bool BuyOperation(const InventoryPrice& price, const std::function<void()>& action, Reason reason);
    bool CreateItem(const Price& price, std::string_view itemID, Reason reason, std::int32_t count);
    bool UpgradeItem(const Price& price, std::string_view itemID, Reason reason);
    bool UpgradeItem(const InventoryPrice& price, std::string_view itemID, Reason reason);
    void BuyItemsPack(const MetagameTablesData::ItemsPackData& itemsPackData, const Price& price,
                      Reason changeAmountReason);
    float GetExchangeRate(CurrencyType currencyType) const override;
    bool ExchangePrice(const Price& changePrice, const Price& money);
    bool OpenChestItems(const Price& price, std::string_view itemID, const InventoryItemSet& itemSet, Reason reason);
    bool OpenStoreChestItems(const Price& price, const InventoryItemSet& itemSet, Reason reason);

    // Equipment and hero power.
    void EquipItem(InventoryItem* invItem, ItemType itemType);
    void Equip(std::string_view id);
    void Equip(InventoryItem* invItem);
    void Equip(InventoryItem* invItem, ItemType itemType);
    void AutoEquip(ItemType type);
    void CheckEquip(InventoryItem* inventoryItem, ItemType itemType);
    std::vector<EquipedInfo> GetEquipedItems(HeroType heroType) const;
    void GetEquipedParams(HeroType heroType, std::vector<EquipParam>& equipParams) const;
    float GetHeroPower(HeroType heroType) const;
    void AddPlayerHelperItem(std::string_view playerHelperID, std::int32_t count, Reason changeAmountReason);
    std::optional<Store::PlayerHelperInfo> GetPlayerHelperInfo(std::string_view playerHelperID) const;

    // View refresh queue.
    void RegisterRefrefreshByItemType(ItemType itemType, Refresher refresher);
    void UnregisterRefreshers() { _refresherMap.clear(); }
    void RefreshItemsByType(ItemType itemType);
    void SetModified(InventoryItem* item, bool useCurrencyOrder);
    void SetModified(std::string_view id, bool onlyOnce);
    void SetModified(const std::vector<InventoryItem*>& items);
    void SetModified(HeroType heroType);
    void RefreshItems();
    bool IsItemRefreshed() const { return _itemRefreshers.empty(); }

    // Change analytics.
    void SendChangeToAnalytics(ChangeType changeType, InventoryItem* item, std::int32_t count, Reason reason);
    std::optional<Price> GetSpendCurrencyToUpgradeCount(ItemType itemType) const;
    static std::int32_t GetCurrencyCount(const Price* price, CurrencyType currencyType);

private:
    using EntryPtr = std::shared_ptr<InventoryItem>;
    using AnalyticsHook = void (Inventory::*)(const GameItem&, const InventoryItem&, std::int32_t, Reason) const;

    // Which side effects a change has besides the count.
    struct ChangeEffects {
        bool hooks = false;
        bool refresh = false;
        bool storyline = false;
    };

    // The one path of every count change: nothing for a negative count; otherwise the hooks, the change (held
    // between 0 and the 32-bit limit), the refresh and the report, as the effects say.
    void Change(const EntryPtr& entry, ChangeType side, std::int32_t count, Reason reason, ChangeEffects effects);
    EntryPtr Shared(const InventoryItem* entry) const;
    EntryPtr SharedById(std::string_view id) const;
    GameItem* CatalogueItem(const InventoryItem& entry) const;
    GameItem* CatalogueItemOrWarn(const InventoryItem& entry) const;
    void RunPreOperationActions(const InventoryItem* entry, InventoryOperationType operation, std::int32_t amount,
                                Reason reason);

    // Initialization steps.
    void FirstInitialization();
    void BuildAnalyticsHooks();
    void AddItems(const std::vector<std::string>& ids);
    void Reinitialization(const std::vector<InventoryItem>& startItems);
    void Init(const std::vector<std::pair<CurrencyType, std::string>>& currencyList);
    void InitExchangeRates();
    void InitDialogTexts();
    EntryPtr FirstEquiped(ItemType itemType) const;

    // Payments.
    bool CanShowDialogs() const { return _dialogProvider != nullptr && _priceUtils != nullptr; }
    void OpenExchangeWindow(const Price& price);
    Halvo::Core::Asyncs::Promise<> OfferExchange(DialogText title, DialogText text, Price change, Price shortPrice);
    void ShowShortMoney(const std::string& priceText);

    // Refresh queue.
    void Redraw(const EntryPtr& entry);
    void Enqueue(const EntryPtr& entry, bool useCurrencyOrder);
    bool IsCurrencyEntry(const InventoryItem* entry) const;

    // Analytics reports.
    void SendEarnReport(const GameItem& item, const InventoryItem& entry, std::int32_t count, Reason reason) const;
    void SendSpendReport(const GameItem& item, const InventoryItem& entry, std::int32_t count, Reason reason) const;
    void SendChangeReport(ChangeType side, const GameItem& item, const InventoryItem& entry, std::int32_t count,
                          Reason reason) const;
    void SendLevelUpReport(const GameItem& item, const InventoryItem& entry, std::int32_t count, Reason reason) const;
    void SendLevelUpUpgradeReports(std::int32_t playerLevel) const;
    std::int32_t ConsumablesCount(ItemType itemType) const;

    struct QueuedRefresh {
        std::string id;
        std::function<void()> action;
    };

    InventoryModel& _inventoryModel;
    std::optional<std::map<CurrencyType, EntryPtr>> _currencyItems;
    std::map<ItemType, std::vector<Refresher>> _refresherMap;
    // Events for their weak handles: a scoped hook outliving the inventory or a clear has nothing to remove.
    std::map<InventoryOperationType, std::map<ItemType, Runtime::Event<const BaseCounterInfo&>>> _preOperationActionMap;
    Runtime::Event<const IncrementCounterInfo&> _preOperationOpenStoreChestAction;
    GameProgressModel* _gameProgress = nullptr;
    const MetagameTablesData::IMetagameData* _metagameData = nullptr;
    IInventoryDialogProvider* _dialogProvider = nullptr;
    const IInventoryPriceUtils* _priceUtils = nullptr;
    UpgradeStatisticsModel* _upgradeStatistics = nullptr;
    StorylineStatisticsModel* _storylineStatistics = nullptr;
    std::vector<UI::Metagame::Utils::ExchangeRate> _exchangeRates;
    float _lotteryPlayerHelperExchangeRate = 0.0f;
    float _lotteryPlayerHelperMaxCopies = 0.0f;
    DialogText _shortMoneyText;
    DialogText _additionalPerchaseTitle;
    DialogText _additionalPerchaseText;
    std::map<ChangeType, std::map<ItemType, AnalyticsHook>> _analyticsEvents;
    std::vector<Consumable> _consumables;
    std::vector<QueuedRefresh> _itemRefreshers;
    std::size_t _currencyRefreshCount = 0;
    EntryPtr _potionItemEquiped;
    EntryPtr _bombItemEquiped;
    std::int32_t _herbageStorageLimit = 0;
    std::int32_t _metalStorageLimit = 0;
    bool _startInit = false;
    const Laboratory::ResearchModel* _researchModel = nullptr;
    // The exchange offer on screen; ended with the inventory, so its answer never reaches a dead inventory.
    std::optional<Halvo::Core::Asyncs::Promise<>> _exchangeOffer;
};

} // namespace Metagame::Inventory

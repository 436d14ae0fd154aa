#pragma once

#include "data/views/IStoreProductProvider.h"

#include "core/utils/IDisposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
struct StoreModel;
namespace Inventory {
class Inventory;
}
namespace MetagameTablesData {
class MetagameData;
}
} // namespace Metagame

namespace Metagame::Store {

class BaseStoreProduct;

// The map's store: one product per row of the store table (chests, goods packs, storage fills; real-money rows are
// the in-app store's), each pushing its record to its window slot, and the purchases those records ask for. Made by
// the map-scene root, disposed with the map. Main thread only.
class StoreController final : public IStoreProductProvider, public Halvo::Core::IDisposable {
public:
    // The tables, the inventory and the model are required and outlive the controller, or at least its Dispose;
    // without the UI controller nothing is pushed and no window opens.
    StoreController(const MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                    UI::Metagame::MetaGameUIController* metagameUIController, StoreModel* storeModel);
    StoreController(const StoreController&) = delete;
    StoreController& operator=(const StoreController&) = delete;
    ~StoreController() override;

    // Drops the products and the collaborators; actions already pushed do nothing afterwards.
    void Dispose() override;

    SlotRefresher GetEntityTypeRefresher(EntityType entityType) const override;
    void BuyChest(const std::string& itemID, const Price& price) override;
    void BuyChest(const std::string& itemID, const Price& price, std::function<void()> action) override;
    // A count of -1 fills the storage of its currency up to the limit; a pack that would add nothing is refused
    // before anything is charged.
    void BuyItemsPack(const MetagameTablesData::ItemsPackData& itemsPackData, const Price& price) override;
    std::int64_t GetUnlockFreechestTime() const override;
    void SetFreeChestUnlockedTicks(std::int64_t ticks) override;
    std::shared_ptr<ChestFillingInfo> GetChestFillingInfo(const std::string& ItemID,
                                                          MetagameTablesData::PriceType priceType,
                                                          const Price& price) override;
    void RegisterRefrefreshByItemType(MetagameTablesData::ItemType itemType, ItemRefresher refreshAction) override;

    // What filling the currency's storage up to `limit` would add: 0 without an entry of the currency or at the
    // limit and above.
    std::int32_t GetFillCount(CurrencyType currency, std::int32_t limit) const;

    const std::vector<std::shared_ptr<BaseStoreProduct>>& Products() const { return _products; }

private:
    void CreateProducts();
    // The live fill count of the currency's storage, 0 once the controller is gone.
    std::function<std::int32_t()> FillCounter(CurrencyType currency) const;
    void OpenChest(const std::string& itemID, const Price& price, const std::function<void()>& action);
    // `action` bound to this controller while it lives.
    std::function<void()> Bind(std::function<void(StoreController&)> action) const;

    const MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    StoreModel* _storeModel = nullptr;
    std::vector<std::shared_ptr<BaseStoreProduct>> _products;
    // Expires with the controller: actions pushed to views check it.
    std::shared_ptr<StoreController*> _self;
};

} // namespace Metagame::Store

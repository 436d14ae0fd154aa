#pragma once

#include "metagame/store/BaseStoreProduct.h"

#include "data/models/Price.h"
#include "data/views/IStoreProductProvider.h"

#include <memory>
#include <string>

namespace Metagame::MetagameTablesData {
class StoreData;
}

namespace Metagame::Store {

class StoreProductViewInfo;

// A chest of the store: bought for emeralds, or taken free each time the store's timer has run out.
class ChestStoreProduct final : public BaseStoreProduct, public std::enable_shared_from_this<ChestStoreProduct> {
public:
    // Builds the view record and pushes it. The row and the provider outlive the product.
    static std::shared_ptr<ChestStoreProduct> Create(const MetagameTablesData::StoreData& storeData,
                                                     IStoreProductProvider& provider);
    // Use Create.
    ChestStoreProduct(const MetagameTablesData::StoreData& storeData, IStoreProductProvider& provider);

    // Reloads the getting info and pushes the record again.
    void Refresh();
    // The free chest: refused while the timer runs; a granted chest restarts it.
    void TakeFreeChest();

    const std::shared_ptr<StoreProductViewInfo>& ViewInfo() const { return _viewInfo; }

private:
    void Init();
    void Push() const;

    const MetagameTablesData::StoreData& _storeData;
    IStoreProductProvider& _provider;
    std::string _chestID;
    Price _price;
    std::shared_ptr<StoreProductViewInfo> _viewInfo;
    IStoreProductProvider::SlotRefresher _refresher;
};

} // namespace Metagame::Store

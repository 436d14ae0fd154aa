#pragma once

#include "metagame/store/BaseStoreProduct.h"

#include "data/models/ItemType.h"
#include "data/views/IStoreProductProvider.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Metagame::Store {

class FillStorageProductViewInfo;

// Fills the herbage or metal storage up to its limit for emeralds. Its record is pushed again whenever the storage
// building or the currency changes, so the amount shown stays current.
class FillStorageProduct final : public BaseStoreProduct, public std::enable_shared_from_this<FillStorageProduct> {
public:
    // Builds the view record, pushes it and registers the re-pushes. `currencyItemType` is the item type of the
    // filled currency; `fillCount` tells what a fill would add now.
    static std::shared_ptr<FillStorageProduct> Create(const MetagameTablesData::StoreData& storeData,
                                                      IStoreProductProvider& provider,
                                                      MetagameTablesData::ItemType currencyItemType,
                                                      std::function<std::int32_t()> fillCount);
    // Use Create.
    FillStorageProduct(const MetagameTablesData::StoreData& storeData, IStoreProductProvider& provider,
                       std::function<std::int32_t()> fillCount);

    void Refresh();

    const std::shared_ptr<FillStorageProductViewInfo>& ViewInfo() const { return _viewInfo; }

private:
    void Push() const;

    IStoreProductProvider& _provider;
    std::shared_ptr<FillStorageProductViewInfo> _viewInfo;
    IStoreProductProvider::SlotRefresher _refresher;
};

} // namespace Metagame::Store

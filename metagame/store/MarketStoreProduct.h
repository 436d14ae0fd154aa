#pragma once

#include "metagame/store/BaseStoreProduct.h"

#include "data/views/IStoreProductProvider.h"

#include <memory>

namespace Metagame::Store {

class StoreMarketProductViewInfo;

// A goods pack of the market, bought for emeralds.
class MarketStoreProduct final : public BaseStoreProduct, public std::enable_shared_from_this<MarketStoreProduct> {
public:
    // Builds the view record and pushes it. The row and the provider outlive the product.
    static std::shared_ptr<MarketStoreProduct> Create(const MetagameTablesData::StoreData& storeData,
                                                      IStoreProductProvider& provider);
    // Use Create.
    MarketStoreProduct(const MetagameTablesData::StoreData& storeData, IStoreProductProvider& provider);

    void Refresh();

    const std::shared_ptr<StoreMarketProductViewInfo>& ViewInfo() const { return _viewInfo; }

private:
    void Push() const;

    const MetagameTablesData::StoreData& _storeData;
    IStoreProductProvider& _provider;
    std::shared_ptr<StoreMarketProductViewInfo> _viewInfo;
    IStoreProductProvider::SlotRefresher _refresher;
};

} // namespace Metagame::Store

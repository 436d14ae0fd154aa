#pragma once

#include "metagame/store/BaseStoreProduct.h"
#include "metagame/store/InAppStoreProductViewInfo.h"

#include <memory>

namespace Metagame::MetagameTablesData {
class StoreData;
}

namespace Metagame::Store {

class IIAPStoreProductProvider;

// One in-app pack of the store table: builds its view record and pushes it to its slot while the pack is on sale.
class InAppStoreProduct : public BaseStoreProduct {
public:
    // `followsFirstSale`: a first-sale row shares this row's id, and this one waits until that pack is bought.
    // Pushes the record at once when the pack is on sale.
    InAppStoreProduct(const MetagameTablesData::StoreData& storeData, IIAPStoreProductProvider& provider,
                      bool followsFirstSale);
    InAppStoreProduct(const InAppStoreProduct&) = delete;
    InAppStoreProduct& operator=(const InAppStoreProduct&) = delete;

    // A first-sale pack is on sale until bought, the regular pack of a first-sale pack from then on, any other
    // pack always. One on sale gets the store's prices and is pushed again; another is left as it was.
    void Refresh();
    bool IsOnSale() const;

    const MetagameTablesData::StoreData& storeData() const { return *_storeData; }
    const std::shared_ptr<InAppStoreProductViewInfo>& viewInfo() const { return _viewInfo; }

private:
    const MetagameTablesData::StoreData* _storeData;
    IIAPStoreProductProvider* _provider;
    bool _followsFirstSale;
    std::shared_ptr<InAppStoreProductViewInfo> _viewInfo;
    // The slot keeps the record after the store is gone; its buy callback then does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Metagame::Store

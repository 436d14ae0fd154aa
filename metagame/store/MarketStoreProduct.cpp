/*
 * Builds one market product from its store row and pushes its view record to the slot chosen by
 * the row's position. The constructor copies in the row's data and takes the slot's refresher,
 * Create adds the buying part and pushes once, and Refresh updates the same record and pushes it
 * again.
 */
#include "metagame/store/MarketStoreProduct.h"

#include "data/tables/MetagameDataUtils.h"
#include "data/tables/StoreData.h"
#include "data/views/StoreMarketProductViewInfo.h"

namespace Metagame::Store {

std::shared_ptr<MarketStoreProduct> MarketStoreProduct::Create(const MetagameTablesData::StoreData& storeData,
                                                               IStoreProductProvider& provider) {
    auto product = std::make_shared<MarketStoreProduct>(storeData, provider);
    // weak_from_this is empty until a shared_ptr owns the product, so this step can't move into
    // the constructor.
    product->_viewInfo->GettingItemInfo = PackGettingInfo(storeData, provider, product->weak_from_this());
    product->Push();
    return product;
}

MarketStoreProduct::MarketStoreProduct(const MetagameTablesData::StoreData& storeData, IStoreProductProvider& provider)
    : _storeData(storeData)
    , _provider(provider)
    , _viewInfo(std::make_shared<StoreMarketProductViewInfo>())
    , _refresher(provider.GetEntityTypeRefresher(
          MetagameTablesData::MetagameDataUtils::GetEntityTypeByStorePositionType(storeData.StorePositionID()))) {
    _viewInfo->ItemsPackData = storeData.GetItemsPackData();
    _viewInfo->IconSpriteLoader = storeData.IconSprite();
}

void MarketStoreProduct::Refresh() {
    _viewInfo->Refresh(_provider);
    Push();
}

void MarketStoreProduct::Push() const {
    if (_refresher)
        _refresher(_viewInfo);
}

} // namespace Metagame::Store

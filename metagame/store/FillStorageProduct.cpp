/*
 * Keeps one view record for a storage fill and sends it to the slot at creation, on Refresh, and
 * on each change the provider reports for the storage building or the filled currency. The price
 * is fixed from the row at creation, while the amount comes from a function stored in the record.
 */
#include "metagame/store/FillStorageProduct.h"

#include "data/tables/MetagameDataUtils.h"
#include "data/tables/StoreData.h"
#include "data/views/FillStorageProductViewInfo.h"

namespace Metagame::Store {

std::shared_ptr<FillStorageProduct> FillStorageProduct::Create(const MetagameTablesData::StoreData& storeData,
                                                               IStoreProductProvider& provider,
                                                               MetagameTablesData::ItemType currencyItemType,
                                                               std::function<std::int32_t()> fillCount) {
    auto product = std::make_shared<FillStorageProduct>(storeData, provider, std::move(fillCount));
    // Set here and not in the constructor, because weak_from_this needs an owning shared_ptr; with
    // an expired pointer the purchase would never run.
    product->_viewInfo->GettingItemInfo = PackGettingInfo(storeData, provider, product->weak_from_this());
    product->Push();
    std::weak_ptr<FillStorageProduct> self = product;
    // The provider keeps this callback, so it holds the product weakly: it neither prolongs the
    // product's life nor touches one that is gone.
    const auto repush = [self](auto*, auto*) {
        if (auto alive = self.lock())
            alive->Push();
    };
    provider.RegisterRefrefreshByItemType(MetagameTablesData::ItemType::StorageBuilding, repush);
    provider.RegisterRefrefreshByItemType(currencyItemType, repush);
    return product;
}

FillStorageProduct::FillStorageProduct(const MetagameTablesData::StoreData& storeData, IStoreProductProvider& provider,
                                       std::function<std::int32_t()> fillCount)
    : _provider(provider)
    , _viewInfo(std::make_shared<FillStorageProductViewInfo>())
    , _refresher(provider.GetEntityTypeRefresher(
          MetagameTablesData::MetagameDataUtils::GetEntityTypeByStorePositionType(storeData.StorePositionID()))) {
    _viewInfo->Name = storeData.Name();
    _viewInfo->ItemsPackData = storeData.GetItemsPackData();
    _viewInfo->IconSpriteLoader = storeData.IconSprite();
    // The function itself is stored, not its result, so pushing the unchanged record again is
    // enough to show a new amount.
    _viewInfo->GetItemCount = std::move(fillCount);
}

void FillStorageProduct::Refresh() {
    _viewInfo->Refresh(_provider);
    Push();
}

void FillStorageProduct::Push() const {
    if (_refresher)
        _refresher(_viewInfo);
}

} // namespace Metagame::Store

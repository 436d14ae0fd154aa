/*
 * Keeps one store row's view record current: a refresh first decides whether the row is on sale,
 * then copies the prices into the shared record and hands that record to its slot's refresher.
 */
#include "metagame/store/InAppStoreProduct.h"

#include "metagame/store/IIAPStoreProductProvider.h"

#include "data/tables/MetagameDataUtils.h"
#include "data/tables/StoreData.h"

#include <utility>

namespace Metagame::Store {

using MetagameTablesData::ProductPromotionType;

InAppStoreProduct::InAppStoreProduct(const MetagameTablesData::StoreData& storeData, IIAPStoreProductProvider& provider,
                                     bool followsFirstSale)
    : _storeData(&storeData)
    , _provider(&provider)
    , _followsFirstSale(followsFirstSale)
    , _viewInfo(std::make_shared<InAppStoreProductViewInfo>(storeData)) {
    _viewInfo->BuyItem = [this, alive = std::weak_ptr<int>(_alive)](std::function<void()> succsessAction) {
        if (!alive.expired())
            _provider->BuyItem(*_storeData, std::move(succsessAction));
    };
    Refresh();
}

bool InAppStoreProduct::IsOnSale() const {
    if (_storeData->GetProductPromotionType() == ProductPromotionType::FirstSale)
        return _provider->IsFirstSale(_storeData->ID());
    // Rows sharing an id take turns: while IsFirstSale is true the first-sale row is on sale and
    // this one is not, and once it turns false they swap.
    return !_followsFirstSale || !_provider->IsFirstSale(_storeData->ID());
}

void InAppStoreProduct::Refresh() {
    if (!IsOnSale())
        return;
    _viewInfo->Refresh(*_provider);
    const EntityType slot =
        MetagameTablesData::MetagameDataUtils::GetEntityTypeByStorePositionType(_storeData->StorePositionID());
    // Prices are filled in before the push. An empty refresher skips the push but leaves the
    // record updated.
    if (const auto refresher = _provider->GetEntityTypeRefresher(slot))
        refresher(_viewInfo);
}

} // namespace Metagame::Store

#pragma once

#include "data/tables/ItemsPackData.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseGettingInfo.h"
#include "data/views/BaseRefreshInfo.h"

#include <memory>

namespace Metagame::Store {

// The view record of a goods pack on the market.
class StoreMarketProductViewInfo : public BaseRefreshInfo {
public:
    void Refresh(IStoreProductProvider& provider) {
        if (GettingItemInfo)
            GettingItemInfo->Refresh(provider);
    }

    MetagameTablesData::ItemsPackData ItemsPackData;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> IconSpriteLoader;
    // None unless the pack sells for emeralds.
    std::shared_ptr<BaseGettingInfo> GettingItemInfo;
};

} // namespace Metagame::Store

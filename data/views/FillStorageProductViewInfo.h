#pragma once

#include "data/tables/ItemsPackData.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseGettingInfo.h"
#include "data/views/BaseRefreshInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame::Store {

// The view record of a storage fill: what a fill would add now is read through GetItemCount.
class FillStorageProductViewInfo : public BaseRefreshInfo {
public:
    void Refresh(IStoreProductProvider& provider) {
        if (GettingItemInfo)
            GettingItemInfo->Refresh(provider);
    }

    // A localisation term.
    std::string Name;
    MetagameTablesData::ItemsPackData ItemsPackData;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> IconSpriteLoader;
    std::function<std::int32_t()> GetItemCount;
    // None unless the fill sells for emeralds.
    std::shared_ptr<BaseGettingInfo> GettingItemInfo;
};

} // namespace Metagame::Store

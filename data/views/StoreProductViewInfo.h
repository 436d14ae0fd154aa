#pragma once

#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseGettingInfo.h"
#include "data/views/BaseRefreshInfo.h"

#include <memory>
#include <string>
#include <utility>

namespace Metagame {
class ChestFillingInfo;
}

namespace Metagame::Store {

// The view record of a store chest product, pushed for the entity type of its store place.
class StoreProductViewInfo : public BaseRefreshInfo {
public:
    StoreProductViewInfo() = default;
    explicit StoreProductViewInfo(std::shared_ptr<BaseGettingInfo> gettingItemInfo)
        : GettingItemInfo(std::move(gettingItemInfo)) {}

    void Refresh(IStoreProductProvider& provider) {
        if (GettingItemInfo)
            GettingItemInfo->Refresh(provider);
    }

    // A localisation term.
    std::string Name;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> IconSpriteLoader;
    // None for a price type the store does not sell chests for.
    std::shared_ptr<BaseGettingInfo> GettingItemInfo;
    // None for a chest without a chest row.
    std::shared_ptr<Metagame::ChestFillingInfo> ChestFillingInfo;
};

} // namespace Metagame::Store

#pragma once

#include "data/views/BaseGettingInfo.h"
#include "data/views/BaseRefreshInfo.h"

#include <memory>
#include <utility>

namespace Metagame::Store {

// The view record of a store chest product, pushed for the entity type of its store place.
class StoreProductViewInfo : public BaseRefreshInfo {
public:
    StoreProductViewInfo() = default;
    explicit StoreProductViewInfo(std::shared_ptr<BaseGettingInfo> gettingItemInfo)
        : GettingItemInfo(std::move(gettingItemInfo)) {}

    std::shared_ptr<BaseGettingInfo> GettingItemInfo;
};

} // namespace Metagame::Store

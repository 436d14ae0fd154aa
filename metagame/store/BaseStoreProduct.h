#pragma once

#include <memory>

namespace Metagame::MetagameTablesData {
class StoreData;
}

namespace Metagame::Store {

class BaseGettingInfo;
class IStoreProductProvider;

// One product of the store, made from one row of the store table; it keeps its view record and pushes it to its
// window slot.
class BaseStoreProduct {
public:
    virtual ~BaseStoreProduct() = default;

protected:
    // A pack row's getting info: bought for the row's emeralds through the provider while `alive` lives; none for
    // any other price type.
    static std::shared_ptr<BaseGettingInfo> PackGettingInfo(const MetagameTablesData::StoreData& storeData,
                                                            IStoreProductProvider& provider,
                                                            std::weak_ptr<const void> alive);
};

} // namespace Metagame::Store

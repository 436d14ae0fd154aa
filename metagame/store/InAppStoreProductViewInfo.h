#pragma once

#include "metagame/store/BadgeType.h"

#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseRefreshInfo.h"
#include "platform/runtime/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame::MetagameTablesData {
class StoreData;
}

namespace Metagame::Store {

class IIAPStoreProductProvider;

// The view record of one in-app pack, pushed for the slot entity of its store place.
class InAppStoreProductViewInfo : public BaseRefreshInfo {
public:
    InAppStoreProductViewInfo() = default;
    // The row's ids, name, icon, first item's count and badge; no prices yet.
    explicit InAppStoreProductViewInfo(const MetagameTablesData::StoreData& row);

    // Takes the store's prices of ProductID and BaseProductID, when it lists them, and the discount between them.
    void Refresh(const IIAPStoreProductProvider& provider);

    // floor((1 - price / salePrice) * 100) in single precision; 0 without a sale price above 0.
    static std::int32_t GetFirstSale(const Runtime::Decimal& price, const Runtime::Decimal& salePrice);

    std::string ProductID;
    // The regular pack a first-sale pack is compared with; the row's own product otherwise.
    std::string BaseProductID;
    std::string Name;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> IconSpriteLoader;
    // The count of the pack's first item, 0 for an empty pack.
    std::int32_t Count = 0;
    Store::BadgeType BadgeType = Store::BadgeType::None;
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
    Runtime::Decimal Price;
    // The store's price of BaseProductID.
    Runtime::Decimal SalePrice;
    // The discount in percent.
    std::int32_t FirstSale = 0;
    // Buys this pack; the callback, when given, runs once it is granted.
    std::function<void(std::function<void()>)> BuyItem;
};

} // namespace Metagame::Store

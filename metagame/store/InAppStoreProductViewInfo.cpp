/*
 * Turns a store row into the data a slot shows, then adds the price, regular price and discount
 * once the store has valid prices.
 */
#include "metagame/store/InAppStoreProductViewInfo.h"

#include "metagame/store/IIAPStoreProductProvider.h"

#include "data/tables/StoreData.h"

#include <cmath>

namespace Metagame::Store {

namespace {

using MetagameTablesData::ProductPromotionType;

Store::BadgeType BadgeOf(ProductPromotionType promotion) {
    switch (promotion) {
    case ProductPromotionType::FirstSale:
        return Store::BadgeType::FirstSale;
    case ProductPromotionType::Profitably:
        return Store::BadgeType::Profitably;
    case ProductPromotionType::Popularly:
        return Store::BadgeType::Popularly;
    case ProductPromotionType::None:
        break;
    }
    // Reached for None and for a value outside the enum.
    return Store::BadgeType::None;
}

} // namespace

InAppStoreProductViewInfo::InAppStoreProductViewInfo(const MetagameTablesData::StoreData& row)
    : ProductID(row.ProductID())
    , BaseProductID(row.BaseProductID())
    , Name(row.Name())
    , IconSpriteLoader(row.IconSprite())
    , BadgeType(BadgeOf(row.GetProductPromotionType())) {
    const auto& items = row.GetItemsPackData().Items;
    Count = items.empty() ? 0 : items.front().GetCount();
}

void InAppStoreProductViewInfo::Refresh(const IIAPStoreProductProvider& provider) {
    if (ProductID.empty())
        return;
    const PriceInfo price = provider.GetPrice(ProductID);
    // Until the price is valid nothing is overwritten, so a record keeps the prices of its last
    // successful refresh.
    if (price.PriceState != PriceState::Valid)
        return;
    LocalizedPrice = price.LocalizedPrice;
    IsoCurrencyCode = price.IsoCurrencyCode;
    Price = price.Price;
    if (BaseProductID.empty())
        return;
    // Without a valid regular price SalePrice keeps its former value, and the discount is worked
    // out from that; the initial value gives 0.
    if (const PriceInfo sale = provider.GetPrice(BaseProductID); sale.PriceState == PriceState::Valid)
        SalePrice = sale.Price;
    FirstSale = GetFirstSale(Price, SalePrice);
}

std::int32_t InAppStoreProductViewInfo::GetFirstSale(const Runtime::Decimal& price, const Runtime::Decimal& salePrice) {
    // Without a regular price there is nothing to compare with.
    if (salePrice <= Runtime::Decimal())
        return 0;
    // A price of 4.99 against 9.99 gives a ratio of about 0.4995, so 50.05 is floored to 50. A
    // price above the regular one gives a negative result: 15 against 10 gives -50.
    const float ratio = static_cast<float>(price.ToDouble()) / static_cast<float>(salePrice.ToDouble());
    return static_cast<std::int32_t>(std::floor((1.0f - ratio) * 100.0f));
}

} // namespace Metagame::Store

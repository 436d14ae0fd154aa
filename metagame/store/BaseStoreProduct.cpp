/*
 * Builds the emerald purchase record that a pack product shows, and runs the purchase only while
 * that product exists.
 */
#include "metagame/store/BaseStoreProduct.h"

#include "data/tables/StoreData.h"
#include "data/views/CurrencyBuyInfo.h"
#include "data/views/IStoreProductProvider.h"

namespace Metagame::Store {

std::shared_ptr<BaseGettingInfo> BaseStoreProduct::PackGettingInfo(const MetagameTablesData::StoreData& storeData,
                                                                   IStoreProductProvider& provider,
                                                                   std::weak_ptr<const void> alive) {
    if (storeData.GetPriceType() != MetagameTablesData::PriceType::CurrencyGems)
        return nullptr;
    // The row and the provider are captured by reference, so both must outlive this record;
    // `alive` covers only the product. The pack's contents are read from the row at the moment of
    // purchase.
    return std::make_shared<CurrencyBuyInfo>(Price(PriceCurrency(CurrencyType::Emerald, storeData.Price())),
                                             [&storeData, &provider, alive = std::move(alive)](const Price& price) {
                                                 if (!alive.expired())
                                                     provider.BuyItemsPack(storeData.GetItemsPackData(), price);
                                             });
}

} // namespace Metagame::Store

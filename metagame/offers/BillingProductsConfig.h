#pragma once

#include "metagame/offers/BillingProductsModel.h"
#include "metagame/offers/OfferItemsModel.h"
#include "metagame/offers/StoreProductInfo.h"

#include "data/tables/GoogleTableConfig.h"
#include "platform/sdk/billing/BillingCatalogue.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The catalogue of the real-money products that offers sell, in sheet order.
class BillingProductsConfig final : public MetagameTablesData::GoogleTableConfig<BillingProductsModel> {
public:
    static constexpr std::string_view AssetName = "BillingProductsConfig";
    // Where the pack puts the table: its path in the content package "default".
    static constexpr std::string_view Package = "default";
    static constexpr std::string_view resourcePath = "Offers/BillingProductsConfig";

    // The first row whose product id is the items row's product, or null.
    const BillingProductsModel* GetProduct(const OfferItemsModel& item) const;
    // Every row's product definition, in table order: the product list the store service is given.
    std::vector<StoreProductInfo> GetStoreInfo() const;
    // The definitions as the store's catalogue, in the currency of `prices` and each priced as `prices` lists its
    // id; without `prices`, or for an id it does not list, unpriced, which the store refuses with an error in the log.
    std::unique_ptr<Engine::Sdk::Billing::BillingCatalogue>
    GetStoreCatalogue(const Engine::Sdk::Billing::BillingCatalogue* prices) const;
};

} // namespace Metagame::Offers

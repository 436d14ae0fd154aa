/*
 * Looks up product rows and turns the table into the two forms the store side takes: a plain list
 * of definitions and a catalogue with prices. The catalogue is built from the list, so both have
 * the same products in the same order.
 */
#include "metagame/offers/BillingProductsConfig.h"

#include <algorithm>

namespace Metagame::Offers {

const BillingProductsModel* BillingProductsConfig::GetProduct(const OfferItemsModel& item) const {
    const auto found = std::find_if(data.begin(), data.end(), [&](const BillingProductsModel& row) {
        return row.productId() == item.billingProductId();
    });
    // Points into the table's own rows, so it must not be kept beyond a change to them. Of rows
    // with the same id the first wins.
    return found == data.end() ? nullptr : &*found;
}

std::vector<StoreProductInfo> BillingProductsConfig::GetStoreInfo() const {
    std::vector<StoreProductInfo> products;
    products.reserve(data.size());
    for (const BillingProductsModel& row : data)
        products.push_back(row.iapProductInfo());
    return products;
}

std::unique_ptr<Engine::Sdk::Billing::BillingCatalogue>
BillingProductsConfig::GetStoreCatalogue(const Engine::Sdk::Billing::BillingCatalogue* prices) const {
    auto catalogue = std::make_unique<Engine::Sdk::Billing::BillingCatalogue>();
    if (prices)
        catalogue->_isoCurrencyCode = prices->_isoCurrencyCode;
    for (const StoreProductInfo& product : GetStoreInfo()) {
        Engine::Sdk::Billing::BillingCatalogueProduct entry;
        entry._id = product.id;
        entry._type = product.productType;
        // Prices are matched by product id, not by position; a product without a match keeps the
        // entry's default price fields.
        if (const Engine::Sdk::Billing::BillingCatalogueProduct* priced = prices ? prices->Find(product.id) : nullptr) {
            entry._priceText = priced->_priceText;
            entry._amount = priced->_amount;
        }
        catalogue->_products.push_back(std::move(entry));
    }
    return catalogue;
}

} // namespace Metagame::Offers

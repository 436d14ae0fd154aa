/*
 * Finds a product by exact id in a linear scan. Among duplicates the first wins, and changing
 * _products may invalidate the returned pointer.
 */
#include "platform/sdk/billing/BillingCatalogue.h"

#include <algorithm>

namespace Engine::Sdk::Billing {

const BillingCatalogueProduct* BillingCatalogue::Find(std::string_view id) const {
    const auto found = std::find_if(_products.begin(), _products.end(),
                                    [id](const BillingCatalogueProduct& product) { return product._id == id; });
    return found != _products.end() ? &*found : nullptr;
}

} // namespace Engine::Sdk::Billing

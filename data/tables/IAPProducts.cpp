/*
 * Keeps the store's product list and answers lookups by id with a linear search, from which prices
 * are then built.
 */
#include "data/tables/IAPProducts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Metagame {

void IAPProducts::Fill(std::vector<Product> products) {
    // Checked before anything is assigned, so a refused list leaves the old products and the
    // filled flag untouched. The lookup also relies on it, as it dereferences every product
    // unchecked.
    if (std::find(products.begin(), products.end(), nullptr) != products.end()) {
        throw std::invalid_argument("IAPProducts::Fill: a product is null; pass only the products the store listed");
    }
    _products = std::move(products);
    _isValid = true;
}

PriceInfo IAPProducts::GetPrice(std::string_view productID) const {
    const Product product = GetProduct(productID);
    return product ? PriceInfo(*product) : PriceInfo(PriceState::MissProductID);
}

IAPProducts::Product IAPProducts::GetProduct(std::string_view productID) const {
    // With duplicate ids the first product wins.
    const auto found = std::find_if(_products.begin(), _products.end(),
                                    [&](const Product& product) { return product->definitionId() == productID; });
    return found != _products.end() ? *found : nullptr;
}

} // namespace Metagame

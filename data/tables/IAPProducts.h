#pragma once

#include "data/tables/IBillingProduct.h"
#include "data/tables/PriceInfo.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Metagame {

// The store service's product list as last filled, with the display prices the store shows. Not saved.
class IAPProducts {
public:
    using Product = std::shared_ptr<const IBillingProduct>;

    // Replaces the list and marks it filled. A missing product is a programming error (std::invalid_argument).
    void Fill(std::vector<Product> products);
    // Filled at least once.
    bool IsValid() const { return _isValid; }
    // The product's price (Valid), or MissProductID when no product has that id (exact). The store answers
    // NotInited itself while the list is not filled.
    PriceInfo GetPrice(std::string_view productID) const;
    // The product with that id, or null.
    Product GetProduct(std::string_view productID) const;

private:
    std::vector<Product> _products;
    bool _isValid = false;
};

} // namespace Metagame

#pragma once

#include "metagame/iap/IIAPHost.h"

#include "data/tables/IBillingProduct.h"
#include "data/views/FillProductState.h"

#include "platform/engine/Task.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::IAP {

// What a store product lookup found: the product is set only on success, and a success may find none.
struct StoreProductFill {
    FillProductState state = FillProductState::Error;
    std::shared_ptr<const IBillingProduct> product;
};

// The connection check, the store's initialisation and the product it lists under `productID`: NoInternet offline,
// Error when the store does not initialise, else Success with the product or none. Holds only what it is given, so
// it may outlive its caller.
Engine::Task<StoreProductFill> FillStoreProduct(std::shared_ptr<IIAPHost> host, std::string productID);

// The first product listed under `productID`, or none.
std::shared_ptr<const IBillingProduct> FindStoreProduct(const std::vector<std::shared_ptr<const IBillingProduct>>& products,
                                                        std::string_view productID);

} // namespace Metagame::IAP

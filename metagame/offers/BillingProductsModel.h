/*
 * Holds one table row and hands it out either field by field or as a single product definition.
 * The values are filled in through the field list, and the class offers no setters.
 */
#pragma once

#include "metagame/offers/StoreProductInfo.h"

#include "platform/runtime/Record.h"
#include "platform/sdk/billing/BillingProductType.h"

#include <string>

namespace Metagame::Offers {

// A row of the offers' product catalogue: one real-money product definition.
class BillingProductsModel {
public:
    const std::string& productId() const { return _productId; }
    const std::string& productIDAppstore() const { return _productIDAppstore; }
    const std::string& productIDGooglePlay() const { return _productIDGooglePlay; }
    Engine::Sdk::Billing::BillingProductType productType() const { return _productType; }
    // The row's product definition.
    StoreProductInfo iapProductInfo() const {
        // The values are matched by position. All three ids are strings, so swapping two of them
        // would still compile and send the wrong id to a store.
        return {_productId, _productIDAppstore, _productIDGooglePlay, _productType};
    }

    // The quoted names lack the members' leading underscore, so the two are not interchangeable.
    HALVO_FIELDS(BillingProductsModel, HALVO_FIELD(_productId, "productId"),
                 HALVO_FIELD(_productIDAppstore, "productIDAppstore"),
                 HALVO_FIELD(_productIDGooglePlay, "productIDGooglePlay"), HALVO_FIELD(_productType, "productType"))

private:
    std::string _productId;
    std::string _productIDAppstore;
    std::string _productIDGooglePlay;
    // A row that gives no type counts as consumable.
    Engine::Sdk::Billing::BillingProductType _productType = Engine::Sdk::Billing::BillingProductType::Consumable;
};

} // namespace Metagame::Offers

#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Record.h"
#include "platform/sdk/billing/BillingProductType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk::Billing {

// One product the game sells: its store id, kind and the price the store shows for it.
struct BillingCatalogueProduct {
    std::string _id;
    BillingProductType _type = BillingProductType::Consumable;
    // The store's price text ("149,00 ₽").
    std::string _priceText;
    // The price as an invariant decimal ("149.00").
    std::string _amount;

    // None when the amount is not an invariant decimal.
    std::optional<Runtime::Decimal> amount() const { return Runtime::Decimal::Parse(_amount); }

    HALVO_FIELDS(BillingCatalogueProduct, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_type, "_type"),
                 HALVO_FIELD(_priceText, "_priceText"), HALVO_FIELD(_amount, "_amount"))
};

// The products the game registers with the store service, in one currency.
class BillingCatalogue : public Engine::DataAsset {
public:
    static constexpr std::string_view resourcePath = "Billing/BillingCatalogue";

    std::string _isoCurrencyCode = "RUB";
    std::vector<BillingCatalogueProduct> _products;

    // The entry with that id, or null.
    const BillingCatalogueProduct* Find(std::string_view id) const;

    HALVO_FIELDS(BillingCatalogue, HALVO_FIELD(_isoCurrencyCode, "_isoCurrencyCode"),
                 HALVO_FIELD(_products, "_products"))
};

} // namespace Engine::Sdk::Billing

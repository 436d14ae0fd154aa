/*
 * Adapts a store service product to the game's product interface by holding its own record and
 * answering every query from it.
 */
#pragma once

#include "data/tables/IBillingProduct.h"

#include "platform/sdk/billing/BillingProduct.h"

namespace Data {

// One product of the store service's list, as the game's product list and purchases take it.
class ServiceBillingProduct final : public Metagame::IBillingProduct {
public:
    // Taken by value and moved in, so a caller that passes a temporary avoids a copy.
    explicit ServiceBillingProduct(Engine::Sdk::Billing::BillingProduct product)
        : _product(std::move(product)) {}

    const Engine::Sdk::Billing::BillingProduct& product() const { return _product; }

    // The string getters return references into _product, valid only while this object lives;
    // price and subscription info are returned by value.
    const std::string& definitionId() const override { return _product.Definition.id; }
    const std::string& isoCurrencyCode() const override { return _product.MetaData.IsoCurrencyCode; }
    const std::string& localizedPriceString() const override { return _product.MetaData.LocalizedPriceString; }
    Runtime::Decimal localizedPrice() const override { return _product.MetaData.LocalizedPrice; }
    Engine::Sdk::Billing::SubscriptionInfo subscriptionInfo() const override { return _product.Subscription; }

private:
    Engine::Sdk::Billing::BillingProduct _product;
};

} // namespace Data

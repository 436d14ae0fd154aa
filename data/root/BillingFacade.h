#pragma once

#include "data/tables/IBillingProduct.h"

#include "platform/engine/Task.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/sdk/billing/BillingCatalogue.h"
#include "platform/sdk/billing/BillingInitStatus.h"
#include "platform/sdk/billing/PurchaseStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace Data {

// The store service as the game reaches it through the global data root: the root registers its product catalogue
// at start-up, and the metagame initialises, reads the product list and buys through here.
class BillingFacade {
public:
    using Product = std::shared_ptr<const Metagame::IBillingProduct>;

    // Registers the products with the store; the catalogue of a later table adds to them.
    void RegisterCatalogue(const Engine::Sdk::Billing::BillingCatalogue& catalogue);

    // May run again at any time; Success means the product list is filled.
    Engine::Task<Engine::Sdk::Billing::BillingInitStatus> InitializeAsyncWizard();
    Engine::Sdk::Billing::BillingInitStatus initStatus() const;
    // Calls `handler` each time an initialisation answers Success, until the subscription goes.
    [[nodiscard]] Runtime::ScopedSubscription SubscribeInitialized(const Runtime::Delegate<void()>& handler);
    // The products the store lists now, possibly none.
    std::vector<Product> PurchaseStoreProducts();
    Engine::Task<Engine::Sdk::Billing::PurchaseStatus> PurchaseAsyncWizard(const std::string& productId);
};

} // namespace Data

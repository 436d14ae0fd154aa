/*
 * Forwards each call to the one BillingService instance and keeps no state of its own, so separate
 * facade objects see the same catalogue and initialisation status. Only the product list is
 * converted on the way, from service values to shared read-only products.
 */
#include "data/root/BillingFacade.h"

#include "data/root/ServiceBillingProduct.h"

#include "platform/sdk/billing/BillingService.h"

namespace Data {

using Engine::Sdk::Billing::BillingService;

void BillingFacade::RegisterCatalogue(const Engine::Sdk::Billing::BillingCatalogue& catalogue) {
    BillingService::Instance().AddProducts(catalogue);
}

Engine::Task<Engine::Sdk::Billing::BillingInitStatus> BillingFacade::InitializeAsyncWizard() {
    return BillingService::Instance().Initialize();
}

Engine::Sdk::Billing::BillingInitStatus BillingFacade::initStatus() const {
    return BillingService::Instance().initStatus();
}

Runtime::ScopedSubscription BillingFacade::SubscribeInitialized(const Runtime::Delegate<void()>& handler) {
    return BillingService::Instance().initialized().SubscribeScoped(handler);
}

std::vector<BillingFacade::Product> BillingFacade::PurchaseStoreProducts() {
    std::vector<Product> products;
    // The reference is non-const so that each product can be moved into its wrapper instead of
    // copied; the listed element is left moved-from.
    for (Engine::Sdk::Billing::BillingProduct& product : BillingService::Instance().Products())
        products.push_back(std::make_shared<const ServiceBillingProduct>(std::move(product)));
    return products;
}

Engine::Task<Engine::Sdk::Billing::PurchaseStatus> BillingFacade::PurchaseAsyncWizard(const std::string& productId) {
    return BillingService::Instance().Purchase(productId);
}

} // namespace Data

/*
 * Looks up one store product in a fixed order: connection, store initialisation, then a linear
 * search of the listed products by definition id. The coroutine takes its arguments by value, so
 * they stay valid across the awaits.
 */
#include "metagame/iap/StoreProductFill.h"

#include <utility>

namespace Metagame::IAP {

Engine::Task<StoreProductFill> FillStoreProduct(std::shared_ptr<IIAPHost> host, std::string productID) {
    // Without a host the result is the default one: Error and no product.
    if (!host)
        co_return StoreProductFill{};
    // Each await a statement of its own: GCC 12 mis-destroys a task awaited inside a condition.
    const bool online = co_await host->CheckInternet();
    if (!online)
        co_return StoreProductFill{FillProductState::NoInternet, nullptr};
    const auto status = co_await host->billing().InitializeAsyncWizard();
    if (status != Engine::Sdk::Billing::BillingInitStatus::Success)
        co_return StoreProductFill{};
    co_return StoreProductFill{FillProductState::Success,
                               FindStoreProduct(host->billing().PurchaseStoreProducts(), productID)};
}

std::shared_ptr<const IBillingProduct> FindStoreProduct(const std::vector<std::shared_ptr<const IBillingProduct>>& products,
                                                        std::string_view productID) {
    // Null entries are skipped, and of several products with the same id the earliest wins.
    for (const auto& product : products)
        if (product && product->definitionId() == productID)
            return product;
    return nullptr;
}

} // namespace Metagame::IAP

/*
 * Simulates a store: products are registered, become listed by a successful initialisation and can
 * then be purchased. Initialize and Purchase return tasks whose results go through Answer, which
 * posts them to the main thread or holds them until ReleaseAnswers. Registered and listed products
 * are separate lists, so a product added later stays out of Products and Purchase until the next
 * successful initialisation.
 */
#include "platform/sdk/billing/BillingService.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <memory>

namespace Engine::Sdk::Billing {

namespace {

// Never empty between calls, since Reset puts a new service in place of the old one.
std::unique_ptr<BillingService>& Current() {
    static std::unique_ptr<BillingService> instance = std::make_unique<BillingService>();
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Billing", &BillingService::Reset);
    return instance;
}

} // namespace

BillingService& BillingService::Instance() {
    return *Current();
}

void BillingService::Reset() {
    Current() = std::make_unique<BillingService>();
}

void BillingService::AddProducts(const BillingCatalogue& catalogue) {
    for (const BillingCatalogueProduct& product : catalogue._products) {
        const std::optional<Runtime::Decimal> amount = product.amount();
        // A bad entry is logged and skipped alone; the rest of the catalogue is still registered.
        if (product._id.empty() || !amount) {
            Runtime::Log::Error("Billing: catalogue product '" + product._id +
                                "' skipped: it needs an id and a "
                                "decimal amount, not '" +
                                product._amount + "'");
            continue;
        }
        Registered entry{{product._id, product._type}, {catalogue._isoCurrencyCode, *amount, product._priceText}};
        // A known id is overwritten where it stands, so registering a catalogue again updates
        // prices without duplicates or a change of order.
        const auto known = std::find_if(_registered.begin(), _registered.end(),
                                        [&](const Registered& held) { return held.definition.id == product._id; });
        if (known != _registered.end())
            *known = std::move(entry);
        else
            _registered.push_back(std::move(entry));
    }
}

Engine::Task<BillingInitStatus> BillingService::Initialize() {
    _calls.emplace_back("Initialize");
    _initStatus = BillingInitStatus::Initializing;
    // Counts unanswered initialisations. With two under way, the first answer lowers it to 1 and
    // the status stays Initializing; the second reaches 0 and sets the status.
    ++_initsDue;
    // Read at the call, so changing the setting before the answer does not affect this
    // initialisation.
    const bool fail = _failInit;
    Engine::TaskCompletionSource<BillingInitStatus> source;
    Answer([this, alive = std::weak_ptr<int>(_alive), source, fail] {
        const BillingInitStatus status = fail ? BillingInitStatus::Fail : BillingInitStatus::Success;
        // After a reset this points to a destroyed service, so no member may be touched; the task
        // still completes so that its waiter is not left hanging.
        if (alive.expired()) {
            source.SetResult(status);
            return;
        }
        if (!fail) {
            // Copied when the answer runs, so products added since the call are listed too. A
            // failure keeps the earlier list.
            _listed = _registered;
            _initialized = true;
        }
        if (--_initsDue == 0)
            _initStatus = status;
        // Raised after the list is in place and before the task completes, so handlers can already
        // read the products.
        if (!fail)
            _initializedEvent.Raise();
        source.SetResult(status);
    });
    return source.Task();
}

std::vector<BillingProduct> BillingService::Products() {
    _calls.emplace_back("Products");
    std::vector<BillingProduct> products;
    products.reserve(_listed.size());
    for (const Registered& listed : _listed) {
        BillingProduct product{listed.definition, listed.metaData, {}};
        // Subscription states are kept apart by product id and merged in here, so they outlive a
        // new listing.
        if (const auto scripted = _subscriptions.find(listed.definition.id); scripted != _subscriptions.end())
            product.Subscription = scripted->second;
        products.push_back(std::move(product));
    }
    return products;
}

Engine::Task<PurchaseStatus> BillingService::Purchase(const std::string& productId) {
    _calls.push_back("Purchase:" + productId);
    PurchaseStatus status = PurchaseStatus::Success;
    // The first matching reason wins. A scripted status is consulted only for a listed product
    // with no purchase pending, and it stays in force for later purchases.
    if (!_initialized)
        status = PurchaseStatus::FailBillingUnavailable;
    else if (!Lists(productId))
        status = PurchaseStatus::FailProductUnavailable;
    else if (_purchasePending)
        status = PurchaseStatus::FailExistingPurchasePending;
    else if (const auto scripted = _purchaseStatus.find(productId); scripted != _purchaseStatus.end())
        status = scripted->second;
    // Only a purchase that reached the store's dialog keeps the next one waiting.
    const bool opensDialog = status != PurchaseStatus::FailBillingUnavailable &&
                             status != PurchaseStatus::FailProductUnavailable &&
                             status != PurchaseStatus::FailExistingPurchasePending;
    // Set at the call rather than at the answer, so a second purchase before the drain gets
    // FailExistingPurchasePending.
    if (opensDialog)
        _purchasePending = true;
    Engine::TaskCompletionSource<PurchaseStatus> source;
    Answer([this, alive = std::weak_ptr<int>(_alive), source, status, opensDialog, productId] {
        if (alive.expired()) {
            source.SetResult(status);
            return;
        }
        // Cleared before the task completes, so that code continuing from the result can purchase
        // again.
        if (opensDialog)
            _purchasePending = false;
        // Looked up again because an initialisation may have replaced the list since the call.
        const auto listed = std::find_if(_listed.begin(), _listed.end(),
                                         [&](const Registered& held) { return held.definition.id == productId; });
        if (status == PurchaseStatus::Success && listed != _listed.end() &&
            listed->definition.type == BillingProductType::Subscription)
            _subscriptions[productId].Status = BillingSubscriptionStatus::Subscribed;
        source.SetResult(status);
    });
    return source.Task();
}

// Matches the whole entry: "Purchase:coins" counts the purchases of that product, while "Purchase"
// alone matches none of them.
int BillingService::CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

std::vector<std::string> BillingService::registeredIds() const {
    std::vector<std::string> ids;
    for (const Registered& entry : _registered)
        ids.push_back(entry.definition.id);
    return ids;
}

// Posts the held answers in the order they were made; they run at a drain, not here. The hold flag
// is left as it is, so while it is set new answers are held again.
void BillingService::ReleaseAnswers() {
    std::vector<std::function<void()>> held = std::move(_held);
    _held.clear();
    for (std::function<void()>& answer : held)
        Engine::MainThreadContext::Main().Post(std::move(answer));
}

void BillingService::Answer(std::function<void()> answer) {
    if (_holdAnswers)
        _held.push_back(std::move(answer));
    else
        Engine::MainThreadContext::Main().Post(std::move(answer));
}

bool BillingService::Lists(const std::string& productId) const {
    return std::any_of(_listed.begin(), _listed.end(),
                       [&](const Registered& held) { return held.definition.id == productId; });
}

} // namespace Engine::Sdk::Billing

#pragma once

#include "platform/engine/Task.h"
#include "platform/runtime/Event.h"
#include "platform/sdk/billing/BillingCatalogue.h"
#include "platform/sdk/billing/BillingInitStatus.h"
#include "platform/sdk/billing/BillingProduct.h"
#include "platform/sdk/billing/PurchaseStatus.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Sdk::Billing {

// The platform's in-app store on this machine. It sells the products registered with it and charges nobody: it
// keeps what the game asks, in order, and answers as tests and local runs script it. Every answer comes at a later
// drain of the main-thread context, as the store's own dialogs would; while answers are held they wait for
// ReleaseAnswers. Frame thread only.
//
// What it does by itself, as the store does:
// - Initialize may run any number of times; it answers Success and lists the registered products, or Fail while
//   FailInit is set, keeping the list it had; initStatus() is Initializing while an answer is due;
// - a purchase answers FailBillingUnavailable before the first successful initialisation, FailProductUnavailable for an
// id
//   it does not list and FailExistingPurchasePending while another purchase waits; otherwise the status scripted
//   for the id (Success unless scripted). A successful subscription purchase marks it Subscribed.
class BillingService {
public:
    BillingService() = default;
    BillingService(const BillingService&) = delete;
    BillingService& operator=(const BillingService&) = delete;

    // The process-wide store.
    static BillingService& Instance();
    // A fresh store: nothing registered or listed, nothing scripted, no calls. For tests.
    static void Reset();

    // Registers the catalogue's products, replacing entries of the same id; listed from the next initialisation.
    // An entry without an id or with an amount that is no decimal is skipped with an error in the log.
    void AddProducts(const BillingCatalogue& catalogue);

    // The operations of the store.
    Engine::Task<BillingInitStatus> Initialize();
    BillingInitStatus initStatus() const { return _initStatus; }
    // Raised when an initialisation answers Success, after the product list is filled.
    Runtime::Event<>& initialized() { return _initializedEvent; }
    // The products of the last successful initialisation, with their subscription state as it stands.
    std::vector<BillingProduct> Products();
    Engine::Task<PurchaseStatus> Purchase(const std::string& productId);

    // What was asked, in order: "Initialize", "Products", "Purchase:<id>".
    const std::vector<std::string>& calls() const { return _calls; }
    int CountCalls(const std::string& call) const;
    // The registered product ids, in the order first registered.
    std::vector<std::string> registeredIds() const;

    // Scripting.
    void FailInit(bool fail) { _failInit = fail; }
    // The answer to every later purchase of the id.
    void SetPurchaseStatus(const std::string& productId, PurchaseStatus status) { _purchaseStatus[productId] = status; }
    void SetSubscription(const std::string& productId, SubscriptionInfo subscription) {
        _subscriptions[productId] = subscription;
    }
    // While held, answers wait; ReleaseAnswers hands them to the next drain in the order they were asked.
    void HoldAnswers(bool hold) { _holdAnswers = hold; }
    void ReleaseAnswers();
    std::size_t heldAnswers() const { return _held.size(); }

private:
    struct Registered {
        BillingProduct::ProductDefinition definition;
        BillingProduct::ProductMetaData metaData;
    };

    void Answer(std::function<void()> answer);
    bool Lists(const std::string& productId) const;

    std::vector<Registered> _registered;
    std::vector<Registered> _listed;
    BillingInitStatus _initStatus = BillingInitStatus::None;
    int _initsDue = 0;
    bool _initialized = false;
    Runtime::Event<> _initializedEvent;
    bool _purchasePending = false;
    bool _failInit = false;
    bool _holdAnswers = false;
    std::map<std::string, PurchaseStatus> _purchaseStatus;
    std::map<std::string, SubscriptionInfo> _subscriptions;
    std::vector<std::function<void()>> _held;
    std::vector<std::string> _calls;
    // Answers still due after a Reset complete their tasks and leave the new store alone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Engine::Sdk::Billing

#pragma once

#include "metagame/iap/GameBuyItemInfo.h"
#include "metagame/iap/GameProductInfo.h"
#include "metagame/store/SubscribeInfo.h"

#include "core/asyncs/Promise.h"
#include "core/utils/IDisposable.h"
#include "data/models/EntityType.h"
#include "data/tables/SubscriptionSlotType.h"
#include "platform/engine/ObjectRef.h"

#include <cstdint>
#include <memory>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
class GameProgressModel;
class StartStepsController;
struct SubscriptionModel;
struct SubscriptionsModel;
namespace MetagameTablesData {
class MetagameData;
class SubscriptionData;
} // namespace MetagameTablesData
namespace IAP {
class IIAPHost;
}
} // namespace Metagame

namespace Metagame::Store {

// Buys the subscriptions, switches their perks on and off as the store reports them held, gives their daily gift
// once a day and pushes the two store slots. Made by the map-scene root, disposed with the map.
class SubscriptionController : public Halvo::Core::IDisposable {
public:
    struct Services {
        const MetagameTablesData::MetagameData* metagameData = nullptr;
        StartStepsController* startSteps = nullptr;
        UI::Metagame::MetaGameUIController* metaGameUIController = nullptr;
        SubscriptionsModel* subscriptionsModel = nullptr;
        const GameProgressModel* gameProgressModel = nullptr;
        // The store and connectivity the requests reach; null: the running game's.
        std::shared_ptr<IAP::IIAPHost> iapHost;
    };

    explicit SubscriptionController(Services services);
    SubscriptionController(const SubscriptionController&) = delete;
    SubscriptionController& operator=(const SubscriptionController&) = delete;
    ~SubscriptionController() override;

    // Asks the store for its products; its answer settles the held subscriptions and re-pushes the slots.
    void RefreshSubscriptions(bool initRefresh);
    // Pushes a record to each registered slot.
    void Refresh(bool initRefresh);
    // The check-internet popup for 1.5 s, then a new request.
    Halvo::Core::Asyncs::Promise<> ShowRefresh(bool initRefresh);
    void BuySubscription(const MetagameTablesData::SubscriptionData* data, SubscriptionModel* subscriptionModel);
    // Records the bought subscription (reusing its saved model), awaits the congratulation, then switches its perks
    // on and re-pushes the slots.
    Halvo::Core::Asyncs::Promise<> ApplySubscription(const MetagameTablesData::SubscriptionData& data,
                                                     SubscriptionModel* subscriptionModel);
    void ApplyBuffs(const SubscriptionModel& subscriptionModel, bool enable) const;
    void ApplyDailyBuffs(const SubscriptionModel& subscriptionModel) const;
    static EntityType GetEntityType(MetagameTablesData::SubscriptionSlotType slotType);

    void Dispose() override;

private:
    void Settle(const IAP::GameProductInfo::Products* products);
    void GiveDailyGift(const SubscriptionModel& model);
    std::shared_ptr<SubscribeInfo> MakeInfo(const MetagameTablesData::SubscriptionData& row,
                                            const SubscriptionModel* model);
    std::shared_ptr<const IBillingProduct> FindProduct(const std::string& productID) const;
    const MetagameTablesData::SubscriptionData* FindRow(const std::string& id) const;
    UI::Metagame::MetaGameUIController* ui() const { return _ui.Get(); }

    Services _services;
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _ui;
    IAP::GameProductInfo _productInfo;
    IAP::GameBuyItemInfo _buyItemInfo;
    std::unique_ptr<IAP::GameProductInfo::Products> _products;
    // The awaited flows end with the controller.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Metagame::Store

#pragma once

#include "metagame/events/BigRacingRewardsInfo.h"
#include "metagame/events/GameEventServices.h"
#include "metagame/events/IGameEvent.h"
#include "metagame/iap/GameBuyItemInfo.h"

#include "core/asyncs/Promise.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameEventsModel.h"
#include "data/statistics/TournamentEventRewardPlaceInfo.h"
#include "data/tables/GameEventType.h"
#include "data/tables/IBillingProduct.h"
#include "data/tables/MissionType.h"
#include "data/views/FillProductState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace Events {
class GameEventsData;
class BigRacingRewardData;
} // namespace Events
namespace InventoryItems {
class InventoryItem;
class GameItem;
} // namespace InventoryItems
} // namespace Metagame::MetagameTablesData

namespace Metagame::Inventory {
struct InventoryItemSet;
}

namespace Metagame::Events {

// Runs a timed event of any kind: its missions chapter by chapter (11013), the reward track the event currency is
// moved onto (11011) and the premium access bought for real money (11014). Made by GameEventsController for the
// running event; Dispose releases every callback it handed out, so nothing reaches it after the map is left.
class BigRacingEventController final : public IGameEvent {
public:
    using GameEventsData = MetagameTablesData::Events::GameEventsData;
    using GameEventType = MetagameTablesData::Events::GameEventType;
    using ChestOpened = RewardSlotInfo::ChestOpened;

    // The row and the progress outlive the controller.
    BigRacingEventController(GameEventServices services, const GameEventsData& gameEventsData,
                             BigRacingEventModel& model);
    ~BigRacingEventController() override;
    BigRacingEventController(const BigRacingEventController&) = delete;
    BigRacingEventController& operator=(const BigRacingEventController&) = delete;

    // The current chapter and mission, pushed to 11013.
    void RefreshEvent();
    // The track, pushed to 11011 when a view listens.
    void RefreshEventRewards();
    std::vector<std::shared_ptr<RewardSlotInfo>> FillSlotInfos();

    // Moves the whole held event currency onto the track; false without any.
    bool TakeoutEventCurrency();
    // Reports how many track levels are passed, unless all are.
    void RefreshTournamentStatistics();

    // Grants a currency reward, then finishAction; full storage stops it with the pop-up.
    void TakeCurrencyReward(const Price& price, const std::function<void()>& finishAction);
    // Grants a chest, asking first when the storage is short; the action gets the opened contents.
    void TakeChestReward(const std::string& chestID, const Price& price, const ChestOpened& action);
    void TakeReward_AfterCheckSpace(const std::string& itemID, const Price& price, const ChestOpened& action);

    // The premium offer: the product looked up (unless bought) and pushed to 11014. Not awaited by callers.
    Halvo::Core::Asyncs::Promise<> RefreshPremiumAccessPurchse();
    Halvo::Core::Asyncs::Promise<FillProductState> FillIAPProduct(std::string productID);
    void RefreshPremiumPrice(std::shared_ptr<const IBillingProduct> product);
    // The connectivity check behind its pop-up, shown at least 1.5 s; online looks the product up again.
    Halvo::Core::Asyncs::Promise<> RefreshInternetAccess();
    // Buys the premium access; refused while a purchase of it waits for the store.
    void BuyEntity(std::function<void()> successAction);

    // The inventory's refresher of hero equipment: the shown hero power follows it.
    void RefreshEquipmentEvent(MetagameTablesData::InventoryItems::InventoryItem* item,
                               MetagameTablesData::InventoryItems::GameItem* gameItem);

    CurrencyType GetCurrencyEvent() const { return GetCurrencyEvent(_gameEventType); }
    static CurrencyType GetCurrencyEvent(GameEventType type);
    static MissionType GetMissionType(GameEventType type);

    // IGameEvent.
    Price GetAdditinalReward() override;
    void ForceRefresh() override;
    void ForceRewardRefresh() override;
    void Dispose() override;

    // The premium product as last looked up; none offline or unlisted.
    const std::shared_ptr<const IBillingProduct>& product() const { return _product; }

private:
    using Alive = std::weak_ptr<int>;

    const std::vector<MetagameTablesData::Events::BigRacingRewardData>* Levels() const;
    UI::Metagame::MetaGameUIController* ui() const;
    // Takes of the slot's level, checked here: a locked level, a premium reward without the access or a taken
    // reward gives nothing.
    void TakeSlotCurrency(std::size_t level, bool premium, const std::function<void()>& finish);
    void TakeSlotChest(std::size_t level, bool premium, const ChestOpened& opened);
    // The storage check before a chest, then the chest while stillTakeable (when given) allows it.
    void CheckSpaceThenTake(const std::string& chestID, const Price& price, const ChestOpened& action,
                            std::function<bool()> stillTakeable);
    bool CanTake(std::size_t level, bool premium) const;
    void MarkTaken(std::size_t level, bool premium);
    void DoHaveSeen();
    std::int32_t TopPlayerLevel() const;
    // Wraps a member call so that it does nothing once the controller is disposed or gone.
    template <class F> auto Guarded(F call) {
        return [alive = Alive(_alive), this, call](auto&&... args) {
            if (!alive.expired())
                call(*this, std::forward<decltype(args)>(args)...);
        };
    }

    GameEventServices _services;
    const GameEventsData* _gameEventsData;
    GameEventType _gameEventType;
    BigRacingEventModel* _model;
    TournamentEventRewardPlaceInfo _tournamentEventRewardPlaceInfo{0};
    IAP::GameBuyItemInfo _gameBuyItemInfo;
    std::shared_ptr<const IBillingProduct> _product;
    // The track amount before the last move.
    std::int32_t _lastCount = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Metagame::Events

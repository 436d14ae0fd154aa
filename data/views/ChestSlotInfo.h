#pragma once

#include "data/models/ItemType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseRefreshInfo.h"
#include "data/views/StateChest.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Metagame {
class ChestFillingInfo;
}

namespace Metagame::Chests {

// The advert speed-up of one unlocking slot, made when the view asks for it.
struct SpeedUpChestInfo {
    std::int32_t CurrentSpeedUpCount = 0;
    // 0 when the level has no row.
    std::int32_t MaxSpeedUpCount = 0;
    // Applies one watched advert to the slot.
    std::function<void()> SpeedUpSuccessAction;
    // Hours one advert removes.
    float AdsChestSpeedUpTime = 0.0f;
    bool HasBuffStopAds = false;
    bool HasHintSubscription = false;
    std::function<void()> ResetHintSubscriptionAction;
};

// The view record of one chest slot, pushed for the slot's entity type.
class ChestSlotInfo : public BaseRefreshInfo {
public:
    ChestSlotInfo() = default;
    explicit ChestSlotInfo(MetagameTablesData::Chests::StateChest state)
        : State(state) {}

    MetagameTablesData::Chests::StateChest State = MetagameTablesData::Chests::StateChest::Empty;
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> IconSprite;
    // The chest's whole unlock time.
    std::int32_t TotalSeconds = 0;
    // Ticks: the unlock duration while ready to unlock, the completion time while unlocking, otherwise 0.
    std::int64_t UnlockTime = 0;
    float PriceMinute = 0.0f;
    std::function<void()> UseSlotAction;
    // Run by the view when a running timer reaches zero.
    std::function<void()> SelfUseSlotAction;
    std::shared_ptr<Metagame::ChestFillingInfo> ChestFillingInfo;
    std::function<SpeedUpChestInfo()> GetSpeedUpInfo;
};

// Whether this period's advert speed-ups are used up, pushed for the chest speed-up entity.
class ChestsSpeedUpInfo : public BaseRefreshInfo {
public:
    ChestsSpeedUpInfo() = default;
    ChestsSpeedUpInfo(bool waitRefresh, std::int64_t dateTimeRefresh)
        : WaitRefresh(waitRefresh)
        , DateTimeRefresh(dateTimeRefresh) {}

    bool WaitRefresh = false;
    // Device-clock ticks: the reset time while waiting, otherwise the time of the push.
    std::int64_t DateTimeRefresh = 0;
};

} // namespace Metagame::Chests

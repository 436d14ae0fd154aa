#pragma once

#include "metagame/core/IRaidController.h"

#include "data/models/Price.h"
#include "data/models/RaidsModel.h"
#include "data/views/BattleMissionInfo.h"
#include "platform/runtime/ScopedSubscription.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Runtime {
class Random;
}
namespace Metagame {
class GameProgressModel;
}
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
class GameBuffData;
class RaidMissionData;
} // namespace Metagame::MetagameTablesData
namespace UI::Metagame {
class RefreshRaidInfoEvent;
}

namespace Metagame::Raids {

// The raid pool of the map: draws it per difficulty from the player level's plan, places it on the map's sites,
// gives each raid a hero, pushes it to the raid view and sells an immediate refill.
class RaidController : public IRaidController {
public:
    using AdditinalRewardFunc = std::function<std::optional<Price>()>;
    using Candidates = std::array<std::vector<const MetagameTablesData::RaidMissionData*>, 5>;

    // `random` draws the pool; the process-wide generator when null.
    RaidController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                   GameProgressModel* gameProgress, RaidsModel* raidsModel,
                   UI::Metagame::RefreshRaidInfoEvent* fillRaidMissionsInfo, BattleMissionInfo::StartAction battleStart,
                   std::int32_t playerLevel, AdditinalRewardFunc additinalReward, Runtime::Random* random = nullptr);

    double GetTimeRefresh() const override;
    void Refill() override;
    void Finish() override;
    void Refresh();
    void Try_BuyRefill();
    float GetRefreshPrice() const;
    void SwitchFastRaidBuff(bool enable);
    void Dispose() override;

    void CreateMissionPull();
    void FillPositions();
    // The cooldown as ticks, shortened by the perk while it is on.
    std::int64_t GetRefillTime() const;
    void CreateRaidByDifficulty(Candidates& lists, std::int32_t difficulty, std::int32_t count);
    void AddBonusRaid(Candidates& lists, std::vector<std::int32_t>& bonuses, std::int32_t count);
    void Create(Candidates& lists, std::int32_t difficulty);

    // Called after a paid refill or a perk switch moved the refill time, so the schedule wakes at the new one.
    void SetScheduleRestart(std::function<void()> restart) { _scheduleRestart = std::move(restart); }

private:
    const MetagameTablesData::RaidMissionData* FindMission(const std::string& id) const;
    const MetagameTablesData::GameBuffData* FastRaidsRow() const;
    Runtime::Random& random() const;

    std::int32_t _maxPositions = 8;
    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    std::int32_t _playerLevel = 0;
    RaidsModel* _raidsModel = nullptr;
    UI::Metagame::RefreshRaidInfoEvent* _fillRaidMissionsInfo = nullptr;
    GameProgressModel* _gameProgress = nullptr;
    BattleMissionInfo::StartAction _battleStart;
    AdditinalRewardFunc _additinalReward;
    float _pricePerMinute = 0.0f;
    Runtime::Random* _random = nullptr;
    std::function<void()> _scheduleRestart;
    // Held by the pushed records' actions, which do nothing once it is gone.
    std::shared_ptr<void> _alive = std::make_shared<int>(0);
    // Released at Dispose, so a perk change after the map was left reaches no controller.
    Runtime::ScopedSubscription _fastRaidsReaction;
    // Saved raids whose row is gone, logged once each.
    std::set<std::string> _reportedMissing;
};

} // namespace Metagame::Raids

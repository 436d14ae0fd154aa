#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Chests {
class ChestData;
}

namespace Metagame::MetagameTablesData {

// How a mission's gold and chests are given out (table `Rewards`).
class RewardData {
public:
    const std::string& RewardID() const { return _rewardID; }
    void SetRewardID(std::string value) { _rewardID = std::move(value); }
    // Percent (0-100) of the mission's gold that destructible objects drop.
    float PercentGoldDistructible() const { return _percentGoldDistructible; }
    void SetPercentGoldDistructible(float value) { _percentGoldDistructible = value; }
    // Percent dropped by enemies; the rest lies on gold spawn points.
    float PercentGoldEnemy() const { return _percentGoldEnemy; }
    void SetPercentGoldEnemy(float value) { _percentGoldEnemy = value; }
    std::int32_t ChestCount() const { return _chestCount; }
    void SetChestCount(std::int32_t value) { _chestCount = value; }
    const std::string& ChestItemID() const { return _chestItemID; }
    void SetChestItemID(std::string value) { _chestItemID = std::move(value); }
    // Run time: the first level row of the chest item when that row is a chest row, set at start-up; none else. The
    // row belongs to the table `Chests`, which outlives the rewards' use of it.
    Chests::ChestData* GetChestData() const { return _chestData; }
    void SetChestData(Chests::ChestData* value) { _chestData = value; }
    std::int32_t GoldSpawnPointCount() const { return _goldSpawnPointCount; }
    void SetGoldSpawnPointCount(std::int32_t value) { _goldSpawnPointCount = value; }

    HALVO_FIELDS(RewardData, HALVO_FIELD(_rewardID, "_rewardID"),
                 HALVO_FIELD(_percentGoldDistructible, "_percentGoldDistructible"),
                 HALVO_FIELD(_percentGoldEnemy, "_percentGoldEnemy"), HALVO_FIELD(_chestCount, "_chestCount"),
                 HALVO_FIELD(_chestItemID, "_chestItemID"), HALVO_FIELD(_goldSpawnPointCount, "_goldSpawnPointCount"))

private:
    std::string _rewardID;
    float _percentGoldDistructible = 0.0f;
    float _percentGoldEnemy = 0.0f;
    std::int32_t _chestCount = 0;
    std::string _chestItemID;
    Chests::ChestData* _chestData = nullptr;
    std::int32_t _goldSpawnPointCount = 0;
};

} // namespace Metagame::MetagameTablesData

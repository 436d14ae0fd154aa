#pragma once

#include "data/tables/IMissionData.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::Laboratory {
class ResearchModel;
}

namespace Metagame::MetagameTablesData {

// One raid mission (table `RaidMissions`). `_difficulty` (1 to 5) is also the id of the difficulty and
// adaptive-difficulty rows that apply to it.
class RaidMissionData : public IMissionData {
public:
    std::int32_t LevelIndex() const override { return _levelIndex; }
    void SetLevelIndex(std::int32_t value) override { _levelIndex = value; }
    const std::string& LevelID() const override { return _levelID; }
    void SetLevelID(std::string value) override { _levelID = std::move(value); }
    std::int32_t RewardIndex() const override { return _rewardIndex; }
    void SetRewardIndex(std::int32_t value) override { _rewardIndex = value; }
    const std::string& RewardID() const override { return _rewardID; }
    void SetRewardID(std::string value) override { _rewardID = std::move(value); }

    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    std::int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(std::int32_t value) { _difficulty = value; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    std::int32_t PlayerHelperChargeCount() const { return _playerHelperChargeCount; }
    void SetPlayerHelperChargeCount(std::int32_t value) { _playerHelperChargeCount = value; }
    // Written only: the reward is read, research-scaled, through GetRewardGold.
    void SetRewardGold(std::int32_t value) { _rewardGold = value; }
    std::int32_t RewardExp() const { return _rewardExp; }
    void SetRewardExp(std::int32_t value) { _rewardExp = value; }
    // The story mission that must be finished before this one can be drawn; empty for none.
    const std::string& RequirementMissionID() const { return _requirementMissionID; }
    void SetRequirementMissionID(std::string value) { _requirementMissionID = std::move(value); }

    // floor(gold factor × base gold); the base gold itself while no research model is held.
    std::int32_t GetRewardGold() const;
    // The model is the player's, owned by the saved state, which outlives the tables' use of it; null for none.
    void SetResearchModifiers(const Laboratory::ResearchModel* researchModel) { _researchModel = researchModel; }

    HALVO_FIELDS(RaidMissionData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_difficulty, "_difficulty"),
                 HALVO_FIELD(_name, "_name"), HALVO_FIELD(_description, "_description"),
                 HALVO_FIELD(_levelIndex, "_levelIndex"),
                 HALVO_FIELD(_playerHelperChargeCount, "_playerHelperChargeCount"),
                 HALVO_FIELD(_rewardGold, "_rewardGold"), HALVO_FIELD(_rewardExp, "_rewardExp"),
                 HALVO_FIELD(_rewardIndex, "_rewardIndex"), HALVO_FIELD(_requirementMissionID, "_requirementMissionID"))

private:
    std::string _id;
    std::int32_t _difficulty = 0;
    std::string _name;
    std::string _description;
    std::string _levelID;
    std::int32_t _levelIndex = 0;
    std::int32_t _playerHelperChargeCount = 0;
    std::int32_t _rewardGold = 0;
    std::int32_t _rewardExp = 0;
    std::string _rewardID;
    std::int32_t _rewardIndex = 0;
    std::string _requirementMissionID;
    const Laboratory::ResearchModel* _researchModel = nullptr;
};

} // namespace Metagame::MetagameTablesData

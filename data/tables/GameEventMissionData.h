/*
 * Combines three things in one mission row: dialog data from MissionDialogInfo, the level and
 * reward accessors that IMissionData lets other code use without knowing the concrete row type,
 * and the event's own requirements and payouts. Values come in through the field list or the
 * setters and are returned as stored, except the gold, which passes through the research model. A
 * row read from storage still needs its level and reward ids set, and the model attached if
 * research is to count.
 */
#pragma once

#include "data/models/HeroType.h"
#include "data/tables/IMissionData.h"
#include "data/tables/MissionDialogInfo.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::Laboratory {
// A forward declaration is enough here because the row keeps only a pointer; the full type is
// needed where GetRewardGold is defined.
class ResearchModel;
}

namespace Metagame::MetagameTablesData::Events {

// One mission of an event kind: the chapter pool it belongs to, the hero who plays it, what a win pays, and the
// difficulty id whose difficulty and adaptive-difficulty rows apply.
class GameEventMissionData : public MissionDialogInfo, public IMissionData {
public:
    std::int32_t LevelIndex() const override { return _levelIndex; }
    void SetLevelIndex(std::int32_t value) override { _levelIndex = value; }
    const std::string& LevelID() const override { return _levelID; }
    void SetLevelID(std::string value) override { _levelID = std::move(value); }
    std::int32_t RewardIndex() const override { return _rewardIndex; }
    void SetRewardIndex(std::int32_t value) override { _rewardIndex = value; }
    const std::string& RewardID() const override { return _rewardID; }
    void SetRewardID(std::string value) override { _rewardID = std::move(value); }

    std::int32_t Number() const { return _number; }
    void SetNumber(std::int32_t value) { _number = value; }
    // This id and the event currency reward have no setter, so in this class only the field list
    // fills them.
    const std::string& PoolMissionEventID() const { return _poolMissionEventID; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    // The event mission to finish first; empty for none.
    const std::string& MissionIDRequirement() const { return _missionIDRequirement; }
    void SetMissionIDRequirement(std::string value) { _missionIDRequirement = std::move(value); }
    HeroType Hero() const { return _hero; }
    void SetHero(HeroType value) { _hero = value; }
    std::int32_t PlayerHelperChargeCount() const { return _playerHelperChargeCount; }
    void SetPlayerHelperChargeCount(std::int32_t value) { _playerHelperChargeCount = value; }
    std::int32_t EventCurrencyReward() const { return _eventCurrencyReward; }
    // Written only: the reward is read, research-scaled, through GetRewardGold.
    void SetRewardGold(std::int32_t value) { _rewardGold = value; }
    std::int32_t RewardExp() const { return _rewardExp; }
    void SetRewardExp(std::int32_t value) { _rewardExp = value; }
    std::int32_t PowerRequirement() const { return _powerRequirement; }
    void SetPowerRequirement(std::int32_t value) { _powerRequirement = value; }
    // Refers to a difficulty row by its id, not by its position in the table.
    std::int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(std::int32_t value) { _difficulty = value; }

    // floor(gold factor × base gold); the base gold itself while no research model is held.
    std::int32_t GetRewardGold() const;
    // The player's model, owned by the saved state, which outlives the tables' use of it; null for none.
    void SetResearchModifiers(const Laboratory::ResearchModel* researchModel) { _researchModel = researchModel; }

    // _levelID, _rewardID and _researchModel aren't listed, while both indexes are: a freshly read
    // row knows its level and reward by number, and its ids stay empty until SetLevelID and
    // SetRewardID are called.
    HALVO_FIELDS_DERIVED(GameEventMissionData, MissionDialogInfo, HALVO_FIELD(_number, "_number"),
                         HALVO_FIELD(_poolMissionEventID, "_poolMissionEventID"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_description, "_description"), HALVO_FIELD(_levelIndex, "_levelIndex"),
                         HALVO_FIELD(_missionIDRequirement, "_missionIDRequirement"), HALVO_FIELD(_hero, "_hero"),
                         HALVO_FIELD(_playerHelperChargeCount, "_playerHelperChargeCount"),
                         HALVO_FIELD(_eventCurrencyReward, "_eventCurrencyReward"),
                         HALVO_FIELD(_rewardGold, "_rewardGold"), HALVO_FIELD(_rewardExp, "_rewardExp"),
                         HALVO_FIELD(_rewardIndex, "_rewardIndex"), HALVO_FIELD(_powerRequirement, "_powerRequirement"),
                         HALVO_FIELD(_difficulty, "_difficulty"))

private:
    std::int32_t _number = 0;
    std::string _poolMissionEventID;
    std::string _name;
    std::string _description;
    std::string _levelID;
    std::int32_t _levelIndex = 0;
    std::string _missionIDRequirement;
    // Defaults to a real hero, so an unfilled field looks the same as a mission meant for Alesha.
    HeroType _hero = HeroType::Alesha;
    std::int32_t _playerHelperChargeCount = 0;
    std::int32_t _eventCurrencyReward = 0;
    // The base amount; with no model held, 100 here is also what GetRewardGold returns.
    std::int32_t _rewardGold = 0;
    std::int32_t _rewardExp = 0;
    std::string _rewardID;
    std::int32_t _rewardIndex = 0;
    std::int32_t _powerRequirement = 0;
    // A plain pointer without ownership: copies of the row share the same model, and setting it to
    // null returns GetRewardGold to the base amount.
    const Laboratory::ResearchModel* _researchModel = nullptr;
    std::int32_t _difficulty = 0;
};

} // namespace Metagame::MetagameTablesData::Events

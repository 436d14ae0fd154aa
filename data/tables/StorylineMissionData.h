/*
 * Holds one row of the story campaign: its place in the story, its requirements, its rewards and
 * its difficulty factors. Most values are plain storage behind a getter and a setter, and the
 * overrides let the same row be used through the difficulty and mission interfaces. The gold
 * reward is the exception, since it is computed on request from the stored base and a research
 * model. That model is attached separately with SetResearchModifiers and is not part of the listed
 * fields, so until it is attached the reward is the unscaled base.
 */
#pragma once

#include "data/models/HeroType.h"
#include "data/tables/IDifficultyData.h"
#include "data/tables/IMissionData.h"
#include "data/tables/MissionDialogInfo.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::Laboratory {
// A declaration is enough here because the class holds just a pointer; the source file includes
// the full model to call it.
class ResearchModel;
}

namespace Metagame::MetagameTablesData {

// One mission of the story campaign (table `StorylineMissions`). The player-level row of `_targetPlayerLevel` and the
// mission's own three factors scale its enemies and traps.
class StorylineMissionData : public MissionDialogInfo, public IDifficultyData, public IMissionData {
public:
    // The difficulty interface is met by three independent factors stored in this row: enemy
    // health, enemy damage and trap damage. Both getters and setters are overrides, so code
    // holding an IDifficultyData can also change the row.
    float HealthEnemyKoef() const override { return _healthEnemyKoef; }
    void SetHealthEnemyKoef(float value) override { _healthEnemyKoef = value; }
    float DamageEnemyKoef() const override { return _damageEnemyKoef; }
    void SetDamageEnemyKoef(float value) override { _damageEnemyKoef = value; }
    float DamageTrapKoef() const override { return _damageTrapKoef; }
    void SetDamageTrapKoef(float value) override { _damageTrapKoef = value; }

    // The level is known both by index and by id. The two are stored separately and neither setter
    // updates the other, so code that changes one must keep the other in step. The reward index
    // and id below work the same way.
    std::int32_t LevelIndex() const override { return _levelIndex; }
    void SetLevelIndex(std::int32_t value) override { _levelIndex = value; }
    // The reference points into this record: it ends with the record, and a later SetLevelID
    // changes the text seen through it. The other string getters behave alike.
    const std::string& LevelID() const override { return _levelID; }
    void SetLevelID(std::string value) override { _levelID = std::move(value); }
    std::int32_t RewardIndex() const override { return _rewardIndex; }
    void SetRewardIndex(std::int32_t value) override { _rewardIndex = value; }
    const std::string& RewardID() const override { return _rewardID; }
    void SetRewardID(std::string value) override { _rewardID = std::move(value); }

    std::int32_t Number() const { return _number; }
    void SetNumber(std::int32_t value) { _number = value; }
    const std::string& MissionPositionID() const { return _missionPositionID; }
    void SetMissionPositionID(std::string value) { _missionPositionID = std::move(value); }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    std::int32_t Chapter() const { return _chapter; }
    void SetChapter(std::int32_t value) { _chapter = value; }
    // Selects the row that scales the mission, and is stored apart from PlayerLevelRequirement:
    // changing how hard the mission is does not change the level it asks for.
    std::int32_t TargetPlayerLevel() const { return _targetPlayerLevel; }
    void SetTargetPlayerLevel(std::int32_t value) { _targetPlayerLevel = value; }
    // Empty when the mission needs no other mission finished first.
    const std::string& MissionIDRequirement() const { return _missionIDRequirement; }
    void SetMissionIDRequirement(std::string value) { _missionIDRequirement = std::move(value); }
    std::int32_t PlayerLevelRequirement() const { return _playerLevelRequirement; }
    void SetPlayerLevelRequirement(std::int32_t value) { _playerLevelRequirement = value; }
    Metagame::HeroType Hero() const { return _hero; }
    void SetHero(Metagame::HeroType value) { _hero = value; }
    std::int32_t PlayerHelperChargeCount() const { return _playerHelperChargeCount; }
    void SetPlayerHelperChargeCount(std::int32_t value) { _playerHelperChargeCount = value; }
    // Written only: the reward is read, research-scaled, through GetRewardGold.
    void SetRewardGold(std::int32_t value) { _rewardGold = value; }
    std::int32_t RewardExp() const { return _rewardExp; }
    void SetRewardExp(std::int32_t value) { _rewardExp = value; }
    std::int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(std::int32_t value) { _difficulty = value; }
    std::int32_t PowerRequirement() const { return _powerRequirement; }
    void SetPowerRequirement(std::int32_t value) { _powerRequirement = value; }

    // floor(gold factor × base gold); the base gold itself while no research model is held.
    std::int32_t GetRewardGold() const;
    // The model is the player's, owned by the saved state, which outlives the tables' use of it; null for none.
    void SetResearchModifiers(const Laboratory::ResearchModel* researchModel) { _researchModel = researchModel; }

    // The fields of MissionDialogInfo come in through the base named here. _levelID, _rewardID and
    // _researchModel are not listed, so a row filled from this list alone has empty ids and no
    // model until their setters are called. A new member that belongs to the table needs an entry
    // here as well as its declaration.
    HALVO_FIELDS_DERIVED(StorylineMissionData, MissionDialogInfo, HALVO_FIELD(_number, "_number"),
                         HALVO_FIELD(_missionPositionID, "_missionPositionID"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_description, "_description"), HALVO_FIELD(_levelIndex, "_levelIndex"),
                         HALVO_FIELD(_chapter, "_chapter"), HALVO_FIELD(_targetPlayerLevel, "_targetPlayerLevel"),
                         HALVO_FIELD(_missionIDRequirement, "_missionIDRequirement"),
                         HALVO_FIELD(_playerLevelRequirement, "_playerLevelRequirement"), HALVO_FIELD(_hero, "_hero"),
                         HALVO_FIELD(_playerHelperChargeCount, "_playerHelperChargeCount"),
                         HALVO_FIELD(_rewardGold, "_rewardGold"), HALVO_FIELD(_rewardExp, "_rewardExp"),
                         HALVO_FIELD(_rewardIndex, "_rewardIndex"), HALVO_FIELD(_healthEnemyKoef, "_healthEnemyKoef"),
                         HALVO_FIELD(_damageEnemyKoef, "_damageEnemyKoef"),
                         HALVO_FIELD(_damageTrapKoef, "_damageTrapKoef"), HALVO_FIELD(_difficulty, "_difficulty"),
                         HALVO_FIELD(_powerRequirement, "_powerRequirement"))

private:
    std::int32_t _number = 0;
    std::string _missionPositionID;
    std::string _name;
    std::string _description;
    std::string _levelID;
    std::int32_t _levelIndex = 0;
    std::int32_t _chapter = 0;
    std::int32_t _targetPlayerLevel = 0;
    std::string _missionIDRequirement;
    std::int32_t _playerLevelRequirement = 0;
    // A row that sets no hero stays with Alesha, as the default is a real hero and not an unknown
    // marker.
    Metagame::HeroType _hero = Metagame::HeroType::Alesha;
    std::int32_t _playerHelperChargeCount = 0;
    std::int32_t _rewardGold = 0;
    std::int32_t _rewardExp = 0;
    std::string _rewardID;
    std::int32_t _rewardIndex = 0;
    // The three factors start at 0, not at a neutral 1, so a row built in code must set them
    // before anything multiplies by them.
    float _healthEnemyKoef = 0.0f;
    float _damageEnemyKoef = 0.0f;
    float _damageTrapKoef = 0.0f;
    std::int32_t _difficulty = 0;
    std::int32_t _powerRequirement = 0;
    // Not owned, and copied as a bare pointer, so copies of the row share one model. GetRewardGold
    // reads it on each call and caches nothing.
    const Laboratory::ResearchModel* _researchModel = nullptr;
};

} // namespace Metagame::MetagameTablesData

#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// One player level (table `PlayerLevels`, the row of level L at index L - 1). The enemy and trap values are percents.
class PlayerLevelData {
public:
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }
    // Taken off the experience counter at the level-up to the next level.
    std::int32_t Experience() const { return _experience; }
    void SetExperience(std::int32_t value) { _experience = value; }
    float EnemyHP() const { return _enemyHP; }
    void SetEnemyHP(float value) { _enemyHP = value; }
    float EnemyDamage() const { return _enemyDamage; }
    void SetEnemyDamage(float value) { _enemyDamage = value; }
    float TrapDamage() const { return _trapDamage; }
    void SetTrapDamage(float value) { _trapDamage = value; }
    std::int32_t EmeraldsReward() const { return _emeraldsReward; }
    void SetEmeraldsReward(std::int32_t value) { _emeraldsReward = value; }

    HALVO_FIELDS(PlayerLevelData, HALVO_FIELD(_level, "_level"), HALVO_FIELD(_experience, "_experience"),
                 HALVO_FIELD(_enemyHP, "_enemyHP"), HALVO_FIELD(_enemyDamage, "_enemyDamage"),
                 HALVO_FIELD(_trapDamage, "_trapDamage"), HALVO_FIELD(_emeraldsReward, "_emeraldsReward"))

private:
    std::int32_t _level = 0;
    std::int32_t _experience = 0;
    float _enemyHP = 0.0f;
    float _enemyDamage = 0.0f;
    float _trapDamage = 0.0f;
    std::int32_t _emeraldsReward = 0;
};

} // namespace Metagame::MetagameTablesData

/*
 * Describes one pet as a value row whose damage and rate together give its damage per second: 5 a
 * shot at 2 shots a second makes 10. That product is left to the reader of the row.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// An enemy's pet (table `EnemyHelpers`).
class EnemyHelperData {
public:
    const std::string& PrefabID() const { return _prefabID; }
    void SetPrefabID(std::string value) { _prefabID = std::move(value); }
    // Damage of one shot.
    float Damage() const { return _damage; }
    void SetDamage(float value) { _damage = value; }
    // Shots per second.
    float AttackRate() const { return _attackRate; }
    void SetAttackRate(float value) { _attackRate = value; }

    HALVO_FIELDS(EnemyHelperData, HALVO_FIELD(_prefabID, "_prefabID"), HALVO_FIELD(_damage, "_damage"),
                 HALVO_FIELD(_attackRate, "_attackRate"))

private:
    std::string _prefabID;
    float _damage = 0.0f;
    // At the default of 0 there is no finite interval between shots, so check before dividing by
    // it.
    float _attackRate = 0.0f;
};

} // namespace Metagame::MetagameTablesData

/*
 * Holds one row of enemy and trap factors that code can read and write through IDifficultyData
 * without knowing the concrete row type. The id accessors aren't overrides, so a lookup by id
 * works on this class itself.
 */
#pragma once

#include "data/tables/IDifficultyData.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// The factors of raid, event and tournament missions, found by the missions' `_difficulty` (table `Difficulties`).
class DifficultyData : public IDifficultyData {
public:
    std::int32_t ID() const { return _id; }
    void SetID(std::int32_t value) { _id = value; }

    float HealthEnemyKoef() const override { return _healthEnemyKoef; }
    void SetHealthEnemyKoef(float value) override { _healthEnemyKoef = value; }
    float DamageEnemyKoef() const override { return _damageEnemyKoef; }
    void SetDamageEnemyKoef(float value) override { _damageEnemyKoef = value; }
    float DamageTrapKoef() const override { return _damageTrapKoef; }
    void SetDamageTrapKoef(float value) override { _damageTrapKoef = value; }

    HALVO_FIELDS(DifficultyData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_healthEnemyKoef, "_healthEnemyKoef"),
                 HALVO_FIELD(_damageEnemyKoef, "_damageEnemyKoef"), HALVO_FIELD(_damageTrapKoef, "_damageTrapKoef"))

private:
    std::int32_t _id = 0;
    // The factors start at 0, not at a neutral 1, so multiplying by one from an unfilled row gives
    // 0 instead of leaving the value unchanged.
    float _healthEnemyKoef = 0.0f;
    float _damageEnemyKoef = 0.0f;
    float _damageTrapKoef = 0.0f;
};

} // namespace Metagame::MetagameTablesData

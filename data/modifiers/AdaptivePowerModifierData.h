#pragma once

#include "data/modifiers/PowerConditionType.h"
#include "platform/runtime/Record.h"

#include <span>

namespace Metagame::MetagameTablesData::Modifiers {

// One row of the adaptive power table: when the hero's power lies beyond a multiple of the mission's recommended
// power, enemies and traps take these factors. Rows are tried in table order.
class AdaptivePowerModifierData {
public:
    Modifiers::PowerConditionType GetPowerConditionType() const { return _powerConditionType; }
    void SetPowerConditionType(Modifiers::PowerConditionType value) { _powerConditionType = value; }
    // The threshold as a multiple of the recommended power.
    float ConditionParam() const { return _conditionParam; }
    void SetConditionParam(float value) { _conditionParam = value; }
    float HealthEnemyKoef() const { return _healthEnemyKoef; }
    void SetHealthEnemyKoef(float value) { _healthEnemyKoef = value; }
    float DamageEnemyKoef() const { return _damageEnemyKoef; }
    void SetDamageEnemyKoef(float value) { _damageEnemyKoef = value; }
    float DamageTrapKoef() const { return _damageTrapKoef; }
    void SetDamageTrapKoef(float value) { _damageTrapKoef = value; }

    // More: power strictly above the threshold; Less: strictly below it.
    bool IsMatch(float power, float recommendedPower) const;
    // The first matching row, or null: the adaptive power factors then keep their reset values.
    static const AdaptivePowerModifierData* FindFirstMatch(std::span<const AdaptivePowerModifierData> rows, float power,
                                                           float recommendedPower);

    HALVO_FIELDS(AdaptivePowerModifierData, HALVO_FIELD(_powerConditionType, "_powerConditionType"),
                 HALVO_FIELD(_conditionParam, "_conditionParam"), HALVO_FIELD(_healthEnemyKoef, "_healthEnemyKoef"),
                 HALVO_FIELD(_damageEnemyKoef, "_damageEnemyKoef"), HALVO_FIELD(_damageTrapKoef, "_damageTrapKoef"))

private:
    Modifiers::PowerConditionType _powerConditionType = Modifiers::PowerConditionType::More;
    float _conditionParam = 0.0f;
    float _healthEnemyKoef = 0.0f;
    float _damageEnemyKoef = 0.0f;
    float _damageTrapKoef = 0.0f;
};

} // namespace Metagame::MetagameTablesData::Modifiers

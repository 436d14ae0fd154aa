#pragma once

namespace Metagame::MetagameTablesData {

// The enemy-health, enemy-damage and trap-damage factors of a mission; 1 leaves a value unchanged.
class IDifficultyData {
public:
    virtual ~IDifficultyData() = default;

    virtual float HealthEnemyKoef() const = 0;
    virtual void SetHealthEnemyKoef(float value) = 0;
    virtual float DamageEnemyKoef() const = 0;
    virtual void SetDamageEnemyKoef(float value) = 0;
    virtual float DamageTrapKoef() const = 0;
    virtual void SetDamageTrapKoef(float value) = 0;
};

} // namespace Metagame::MetagameTablesData

#pragma once

namespace Data {
class ModifiersInfo;
} // namespace Data

namespace Game {

// The multipliers of one mission, by source, and their totals: set by the mode controller at scene start and read
// by enemies, pets and traps. One instance per level scene, owned by the mission controller.
class GameModifiers {
public:
    float PlayerLevelEnemyHPModifier = 1.0f;
    float PlayerLevelEnemyDamageModifier = 1.0f;
    float PlayerLevelTrapDamageModifier = 1.0f;
    float DifficultyEnemyHPModifier = 1.0f;
    float DifficultyEnemyDamageModifier = 1.0f;
    float DifficultyTrapDamageModifier = 1.0f;
    float AdaptiveEnemyHPModifier = 1.0f;
    float AdaptiveEnemyDamageModifier = 1.0f;
    float AdaptiveTrapDamageModifier = 1.0f;
    float AdaptivePowerEnemyHPModifier = 1.0f;
    float AdaptivePowerEnemyDamageModifier = 1.0f;
    float AdaptivePowerTrapDamageModifier = 1.0f;
    float SpecialEnemyHPModifier = 1.0f;
    float SpecialEnemyDamageModifier = 1.0f;
    float SpecialTrapDamageModifier = 1.0f;
    float TotalEnemyHPModifier = 1.0f;
    float TotalEnemyDamageModifier = 1.0f;
    float TotalTrapDamageModifier = 1.0f;
    float EnemySpdAttackModifier = 1.0f;
    float EnemyWithPetDamageModifier = 1.0f;
    float EnemyWithoutPetDamageModifier = 1.0f;
    bool EnemyWithPet = false;

    // Every factor back to 1; EnemyWithPet stays as it is.
    void Resrt();
    // The developer override's three totals.
    void ApplyTotalModifiers(const Data::ModifiersInfo& info);
};

} // namespace Game

/*
 * Gives each numeric hero parameter a key and a record that pairs the key with its value. Records
 * are looked up by Type and not by their position, so their order in a table matters only when a
 * type occurs twice, where the first one counts.
 */
#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Game::Player {

// The hero's numeric parameters.
enum class PlayerSettingsValueType : std::int32_t {
    BaseDamage = 0,
    PercentSpread = 1,
    DamageSuperAttack = 2,
    HP = 3,
    HealHPCount = 4,
    HealHP = 5,
    TotalSP = 6,
    SuperAttackPerSP = 7,
    RollPerSP = 8,
    HitIncreaseSP = 9,
    AutoHealPercentHP = 10,
    StartSP = 11,
    BombCount = 12,
};
// The list repeats the enumerators above, so a new parameter goes into both.
HALVO_ENUM(PlayerSettingsValueType, BaseDamage, PercentSpread, DamageSuperAttack, HP, HealHPCount, HealHP, TotalSP,
           SuperAttackPerSP, RollPerSP, HitIncreaseSP, AutoHealPercentHP, StartSP, BombCount)

// One parameter. Title, Min and Max serve the debug value editor; the game reads Value.
struct PlayerSettingsValue {
    PlayerSettingsValue() = default;
    explicit PlayerSettingsValue(PlayerSettingsValueType type)
        : Type(type) {}

    // An entry left at its defaults counts as BaseDamage with a value of 10, not as an empty one.
    PlayerSettingsValueType Type = PlayerSettingsValueType::BaseDamage;
    std::string Title;
    // Nothing in this struct holds Value within Min and Max.
    float Min = 10.0f;
    float Max = 100.0f;
    float Value = 10.0f;

    HALVO_FIELDS(PlayerSettingsValue, HALVO_FIELD(Type, "Type"), HALVO_FIELD(Title, "Title"), HALVO_FIELD(Min, "Min"),
                 HALVO_FIELD(Max, "Max"), HALVO_FIELD(Value, "Value"))
};

} // namespace Game::Player

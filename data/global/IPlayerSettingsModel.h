#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Data {

// What the global data root reads and writes of one hero's battle settings: the table and stamina values, the
// damage of the two main hits, the skin names and the equipment views. Implemented by the hero's settings asset
// (Game::Player::PlayerSettingsModel in game/player), which the root holds through this interface only.
class IPlayerSettingsModel {
public:
    // The values start-up prepares; the numbers are those of the hero settings' own value types.
    enum class ValueType : std::int32_t {
        BaseDamage = 0,
        PercentSpread = 1,
        DamageSuperAttack = 2,
        HP = 3,
        TotalSP = 6,
        SuperAttackPerSP = 7,
        RollPerSP = 8,
        HitIncreaseSP = 9,
        StartSP = 11,
    };
    // The hits whose damage start-up sets; the numbers are those of the hero's hit types.
    enum class HitType : std::int32_t { Attack = 0, SuperAttack = 1 };

    virtual ~IPlayerSettingsModel() = default;

    // The first value of that type, or none.
    virtual std::optional<float> FindSettingsValue(ValueType type) const = 0;
    // Sets the first value of that type; nothing when the model holds none.
    virtual void SetSettingsValue(ValueType type, float value) = 0;
    // Appends a value of that type with its default content and returns that content.
    virtual float AddSettingsValue(ValueType type) = 0;
    // The damage range of the first hit of that type; nothing when there is none or it has no damage record.
    virtual void SetHitDamage(HitType type, float min, float max) = 0;
    virtual void ResetSkins(std::vector<std::string> skins) = 0;
    // Puts each equipment slot's default texture back on its material and empties the worn equipment; returns
    // how many slots have no material to reset.
    virtual std::size_t ResetEquipmentViews() = 0;
    // The name of the hero's skeleton template; empty without one.
    virtual std::string SkeletonName() const = 0;
};

} // namespace Data

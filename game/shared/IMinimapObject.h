#pragma once

#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <memory>

namespace UI::Elements {

// How the minimap and the level map show an object; Hide once it is gone (dead, taken, destroyed).
enum class OnMapObjectViewType : std::int32_t {
    Hide = 0,
    Unknown = 1,
    Player = 2,
    Enemy = 3,
    RewardChest = 4,
    RewardGold = 5,
    Trap = 6,
    Destructible = 7,
    RewardEnemy = 8,
    RewardDestructible = 9,
    Finish = 10,
    SuperAttackAltar = 11,
    MovePlatform = 12,
    Platform = 13,
    EnemyWithPlayerHelperCharge = 14,
};
HALVO_ENUM(OnMapObjectViewType, Hide, Unknown, Player, Enemy, RewardChest, RewardGold, Trap, Destructible, RewardEnemy,
           RewardDestructible, Finish, SuperAttackAltar, MovePlatform, Platform, EnemyWithPlayerHelperCharge)

// A scene object the minimap shows: the hero, enemies, rewards, the level finish, altars, platforms,
// destructibles and traps.
class IMinimapObject {
public:
    virtual ~IMinimapObject() = default;
    virtual Engine::Transform* GetTransform() = 0;
    virtual OnMapObjectViewType ShowTypeObject() = 0;
    virtual float GetScaleX() = 0;
    // None for the default marker.
    virtual std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() = 0;
};

} // namespace UI::Elements

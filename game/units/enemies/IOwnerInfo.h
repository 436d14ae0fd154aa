#pragma once

#include "game/units/TargetType.h"
#include "platform/engine/Vector.h"

namespace Game::Units::Pets {

// What a pet reads of the enemy it belongs to. Implemented by EnemyController.
class IOwnerInfo {
public:
    virtual ~IOwnerInfo() = default;
    // The point the pet follows.
    virtual Engine::Vector3 GetTargetPosition() const = 0;
    virtual bool IsDead() const = 0;
    // The side the pet faces: true to the right.
    virtual bool IsFliped() const = 0;
    virtual Units::TargetType GetTargetType() const = 0;
};

} // namespace Game::Units::Pets

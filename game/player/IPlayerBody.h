#pragma once

#include "game/player/ColliderList.h"
#include "game/player/PlayerEnums.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Delegate.h"
#include "platform/terrain/TerrainPath.h"

namespace Game::Player {

// What the hero uses of its body driver and sensors. Implemented by the hero's PhysicsController (the hero body
// and its ground, wall, beam, hang and roll sensors), set on the hero template.
class IPlayerBody {
public:
    virtual ~IPlayerBody() = default;

    // Whether a target is in reach of an attack.
    virtual AttackType CheckAutoAttack() = 0;
    // The first target of the roll sensor on that side, or none.
    virtual Engine::Physics2D::Collider2D* GetRollTarget(bool leftSide) = 0;
    // Debug flight.
    virtual void FlyMove(Engine::Vector2 axis) = 0;
    // Runs the action on each of the body's updates.
    virtual void AddUpdateAction(Runtime::Delegate<void()> action) = 0;
    virtual void IgnoreEnemiesCollision(bool ignore) = 0;

    virtual Engine::Vector2 GetHangPoint() = 0;
    virtual void ClearLastHangPoint() = 0;
    virtual Engine::Vector3 GetBeamPosition() = 0;
    // How many of the right wall sensors touch a wall.
    virtual int RightWallCount() = 0;
    virtual void AddParentObject(Engine::Transform* parent) = 0;
    virtual void RemoveParentObject(Engine::Transform* parent) = 0;
    // Takes the moving platform under the hang point or the feet as the parent to follow.
    virtual void Attach(AttachType attachType) = 0;
    // Leaves the parent and forgets the attach parent.
    virtual void Detach() = 0;
    // The beam the hero is in, or none.
    virtual Engine::Terrain::TerrainPath* GetBeamPath() = 0;
    virtual void SetBeamPath(Engine::Terrain::TerrainPath* path) = 0;
    // The colliders inside the attack sensor of the facing side, and inside the run-attack sensor.
    virtual ColliderList& GetTargets() = 0;
    virtual ColliderList& GetRunTargets() = 0;
    // Narrows the body and feet colliders horizontally (the jump's 0.2, back to 1 on landing); the ground sensors
    // follow a frame later.
    virtual void SetScaleCollider(float scale) = 0;
};

} // namespace Game::Player

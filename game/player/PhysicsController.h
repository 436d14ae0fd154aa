#pragma once

#include "game/player/ColliderList.h"
#include "game/player/IPlayerBody.h"
#include "game/player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Record.h"
#include "platform/terrain/TerrainPath.h"

#include <vector>

namespace Game::Platforms {
class IMoving;
}

namespace Game::Player {

class AttackChecker;
class BaseChecker;
class HangChecker;
class OnGroundChecker;
class Player;

// The hero's body: keeps what its sensors write (the beam, the walls to slide on, the hang point, the moving
// platforms under the feet) and drives the rigid body from it: it rides moving platforms, switches collisions
// between layers, answers the states' attack and roll queries from the sensors of the facing side, and flies in
// debug fly mode. The hero faces left when Player::IsFliped.
class PhysicsController : public Engine::Component, public IPlayerBody {
public:
    // The beam the hero is in; written by the beam sensor, null when none.
    Engine::ObjectRef<Engine::Terrain::TerrainPath> BeamPath;
    // The hang point in world coordinates, and relative to the hang body's position.
    Engine::Vector2 HangPoint;
    Engine::Vector2 DeltaHangPoint;

    // Sensor queries, each on the facing side unless it says otherwise.
    AttackType CheckAttack();
    AttackType CheckAutoAttack() override;
    ColliderList& GetTargets() override;
    AttackType CheckRunAttack();
    ColliderList& GetRunTargets() override;
    bool CheckRoll();
    Engine::Transform* GetRollTarget();
    Engine::Physics2D::Collider2D* GetRollTarget(bool leftSide) override;
    // Added to both roll sensors.
    void AddUpdateAction(Runtime::Delegate<void()> action) override;

    // Walls: both wall sensors of a side must report a wall before the hero may slide on it.
    bool HasSideSlideOnWall() const;
    MoveType GetSideSlideOnWall() const;
    Engine::Terrain::TerrainPath* GetSlideOnWallPath() const;
    // Each wall sensor reports its wall (or null for none) here.
    void SetSlideOnWallPath(MoveType moveType, Engine::Terrain::TerrainPath* path);
    int RightWallCount() override { return _rightSliding; }
    int LeftWallCount() const { return _leftSliding; }

    Engine::Terrain::TerrainPath* GetBeamPath() override { return BeamPath.Get(); }
    void SetBeamPath(Engine::Terrain::TerrainPath* path) override { BeamPath = path; }
    Engine::Vector3 GetBeamPosition() override;
    // The point enemies aim at.
    Engine::Vector3 GetAimingPosition() const;
    Engine::Physics2D::Collider2D* GetBodyCollider() const { return _bodyCollider.Get(); }
    bool IsMoving() const;

    // Hang points.
    void SetHangPoint(MoveType moveType, Engine::Transform* point);
    void SetHangPoint(Engine::Vector2 hPoint);
    // Follows the hang body when it moved since the point was set.
    Engine::Vector2 GetHangPoint() override;
    void SetLastHangCollider(Engine::Physics2D::Collider2D* collider);
    Engine::Physics2D::Collider2D* GetLastHangCollider() const { return _lastHangCollider.Get(); }
    Engine::Physics2D::Rigidbody2D* GetLastHangRigidbody() const { return _lastHangRigidbody.Get(); }
    void ClearLastHangPoint() override;

    // Moving platforms.
    void AddParentObject(Engine::Transform* parent) override;
    void RemoveParentObject(Engine::Transform* parent) override;
    void Attach(AttachType attachType) override;
    void AttachToParent();
    void Detach() override;
    // Stops following the platform's moves; keeps the attach parent.
    void DettachFromParent();
    Engine::Transform* attachParent() const { return _attachParent.Get(); }
    const std::vector<Engine::ObjectRef<Engine::Transform>>& attachers() const { return _attachers; }

    // Collision switches between layers.
    void IgnoreEnemiesCollision(bool ignore) override;
    void IgnoreWeaponEnemiesCollision(bool ignore);
    void IgnoreTrapsCollision(bool ignore);

    // Squeezes the body and feet colliders horizontally at once and the ground sensors one frame later.
    void SetScaleCollider(float scale) override;
    void SetFlyMode(bool flyMode);
    void FlyMove(Engine::Vector2 vectorMove) override;

    HALVO_FIELDS(PhysicsController, HALVO_FIELD(_player, "_player"), HALVO_FIELD(_hangLeftChecker, "_hangLeftChecker"),
                 HALVO_FIELD(_hangRightChecker, "_hangRightChecker"), HALVO_FIELD(_footsCollider, "_footsCollider"),
                 HALVO_FIELD(_bodyCollider, "_bodyCollider"), HALVO_FIELD(_onGroundChecker, "_onGroundChecker"),
                 HALVO_FIELD(_groundChecker, "_groundChecker"), HALVO_FIELD(_rigidbody, "_rigidbody"),
                 HALVO_FIELD(_leftAttackChecker, "_leftAttackChecker"),
                 HALVO_FIELD(_rightAttackChecker, "_rightAttackChecker"),
                 HALVO_FIELD(_runAttackChecker, "_runAttackChecker"), HALVO_FIELD(_leftRollChecker, "_leftRollChecker"),
                 HALVO_FIELD(_rightRollChecker, "_rightRollChecker"))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The platform must not call back into a body that is gone.
    void OnDestroy() override { DettachFromParent(); }

private:
    bool Flipped() const;
    AttackChecker* FacingAttackChecker() const;
    BaseChecker* FacingRollChecker() const;
    // The platform's body, when the hero follows its moves now.
    Engine::Physics2D::Rigidbody2D* CarryingBody() const;
    void BeforeParentStep();
    void AfterParentStep(Engine::Vector2 offset);
    Engine::Routine SetScaleColliders(float scale);

    Engine::ObjectRef<Player> _player;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _beamChecker;
    Engine::ObjectRef<HangChecker> _hangLeftChecker;
    Engine::ObjectRef<HangChecker> _hangRightChecker;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _footsCollider;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _bodyCollider;
    Engine::ObjectRef<OnGroundChecker> _onGroundChecker;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _groundChecker;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    Engine::ObjectRef<AttackChecker> _leftAttackChecker;
    Engine::ObjectRef<AttackChecker> _rightAttackChecker;
    Engine::ObjectRef<AttackChecker> _runAttackChecker;
    Engine::ObjectRef<BaseChecker> _leftRollChecker;
    Engine::ObjectRef<BaseChecker> _rightRollChecker;
    Engine::ObjectRef<Engine::Terrain::TerrainPath> _slideOnWallPathLeft;
    Engine::ObjectRef<Engine::Terrain::TerrainPath> _slideOnWallPathRight;
    int _leftSliding = 0;
    int _rightSliding = 0;
    std::vector<Engine::ObjectRef<Engine::Transform>> _attachers;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _lastHangCollider;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _lastHangRigidbody;
    Engine::ObjectRef<Engine::Transform> _baseParent;
    Engine::ObjectRef<Engine::Transform> _attachParent;
    Engine::Vector2 _lastParentRBPosition;
    Engine::Vector3 _lastParentPosition;
    Engine::Vector2 _lastPosition;
};

// The hero's body driver, or null when the hero's body is another IPlayerBody.
PhysicsController* PhysicsControllerOf(const Player& player);

} // namespace Game::Player

#pragma once

#include "game/shared/IDoorInfo.h"
#include "game/shared/IObjectCollecter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Handle.h"

#include <vector>

namespace Game::Traps {

// One door of a locked room: open at the start; closed, its collider blocks the passage and its lock marks fade
// in. Its HUD label says on which side it is locked: the text of the side zone a unit entered last, the other
// side's when that zone empties while the other is occupied, none once both are empty or while the door is open.
class DoorTrap : public Engine::Component, public IDoorInfo {
public:
    Engine::Vector3 GetPosition() override;
    // Hide while open.
    DoorInfoState GetState() override { return _opened ? DoorInfoState::Hide : _state; }
    LevelObjectType GetLevelObjectType() override { return LevelObjectType::Door; }

    // Each does nothing when the door already is so.
    void Close();
    void Open();

    // The side zones' events, with the collider that entered or left.
    void SetLeftState(const Engine::Physics2D::Collider2D& collider);
    void UnsetLeftState(const Engine::Physics2D::Collider2D& collider);
    void SetRightState(const Engine::Physics2D::Collider2D& collider);
    void UnsetRightState(const Engine::Physics2D::Collider2D& collider);

    bool opened() const { return _opened; }

    // Hashes of the animator's "Open" and "Close" triggers; -1 when it has none.
    int OpenParametrId = -1;
    int CloseParametrId = -1;

    HALVO_FIELDS(DoorTrap, HALVO_FIELD(_lockIndicator, "_lockIndicator"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_skeletonAnimator, "_skeletonAnimator"), HALVO_FIELD(_collider, "_collider"),
                 HALVO_FIELD(_profilePosition, "_profilePosition"), HALVO_FIELD(OpenParametrId, "OpenParametrId"),
                 HALVO_FIELD(CloseParametrId, "CloseParametrId"), HALVO_FIELD(_opened, "_opened"),
                 HALVO_FIELD(_state, "_state"))

protected:
    void Awake() override;
    void Start() override;

private:
    // Weak, so that a unit destroyed inside a zone does not hold it occupied.
    using Colliders = std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>>;

    void FadeLocks(float alpha);
    void SetTrigger(int id);
    static void Enter(Colliders& zone, const Engine::Physics2D::Collider2D& collider);
    static void Leave(Colliders& zone, const Engine::Physics2D::Collider2D& collider);
    // The text once a zone changed: the other zone's while it holds someone, none when both are empty.
    void Settle(const Colliders& left, DoorInfoState leftText, const Colliders& right, DoorInfoState rightText);

    std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> _lockIndicator;
    float _fadeTime = 0.3f;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimator;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    Engine::ObjectRef<Engine::Transform> _profilePosition;
    Engine::ObjectRef<Engine::Animator> _animator;
    bool _opened = true;
    DoorInfoState _state = DoorInfoState::Hide;
    Engine::ObjectRef<IObjectCollecter> _collector;
    Colliders _leftCols;
    Colliders _rightCols;
    std::vector<Engine::Tween::Handle> _fades;
};

} // namespace Game::Traps

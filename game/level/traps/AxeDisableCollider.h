#pragma once

#include "game/shared/IObjectCollecter.h"
#include "game/shared/IRechargeableInfo.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Record.h"

namespace Game::Traps {

// The hit window of a chain axe: each swing turns the axe's collider on for _timerHit seconds of game time, then
// off until the next swing (phase Hit, then Charge; Unknown before the first). The HUD shows its phases in a
// chain-axe widget.
class AxeDisableCollider : public Engine::Component, public Engine::AnimationEventReceiver, public IRechargeableInfo {
public:
    AxeDisableCollider();

    RechareableActionType GetRechareableActionType() override { return _rechareableActionType; }
    // _timerHit for Hit, _timerCharge for any other phase.
    float GetActionDuration(RechareableActionType chainAxeActionType) override;
    // Of the profile point, or of the axe without one.
    Engine::Vector3 GetPosition() override;
    Engine::Quaternion GetRotation() override { return transform().localRotation(); }
    LevelObjectType GetLevelObjectType() override { return LevelObjectType::ChainAxe; }

    // From the axe's swing (an animation event).
    void EnableCollider();

    HALVO_FIELDS(AxeDisableCollider, HALVO_FIELD(_collider, "_collider"),
                 HALVO_FIELD(_profileTransform, "_profileTransform"), HALVO_FIELD(_timerCharge, "_timerCharge"),
                 HALVO_FIELD(_timerHit, "_timerHit"), HALVO_FIELD(_rechareableActionType, "_rechareableActionType"))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine DisableAfterHit();

    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    Engine::ObjectRef<Engine::Transform> _profileTransform;
    float _timerCharge = 2.0f;
    float _timerHit = 2.0f;
    RechareableActionType _rechareableActionType = RechareableActionType::Unknown;
    Engine::ObjectRef<IObjectCollecter> _collector;
    Engine::Coroutine _phaseChange;
};

} // namespace Game::Traps

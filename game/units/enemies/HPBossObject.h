#pragma once

#include "game/units/enemies/EnemyAnimationEventType.h"
#include "game/units/enemies/EntBossAnimationState.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Record.h"

namespace Game::Units::Enemies::Boss {

// A part of a boss's body that can be hit: its collider's object sits on the "Default" layer, out of reach of
// the hero's weapons, and moves to "Enemies" between the Phase_2 and Phase_3 events of its state.
class HPBossObject : public Engine::Component {
public:
    // Out of reach.
    void Init();
    void Apply(EntBoss::AnimationState animationState, SuperAttack::EnemyAnimationEventType eventType);

    Engine::Physics2D::Collider2D* collider() const { return _collider.Get(); }

    HALVO_FIELDS(HPBossObject, HALVO_FIELD(_collider, "_collider"))

private:
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
};

} // namespace Game::Units::Enemies::Boss

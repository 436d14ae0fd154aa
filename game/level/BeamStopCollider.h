#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Delegate.h"

#include <vector>

namespace Game::Level {

// A trigger the hero's beam-stop sensor probes: it keeps the colliders inside it and calls the check action on
// every enter and exit.
class BeamStopCollider : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void SetCheckAction(Runtime::Delegate<void()> checkAction) { _checkAction = std::move(checkAction); }
    // Something is inside the trigger.
    bool Check() const { return !_colliders.empty(); }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

private:
    Runtime::Delegate<void()> _checkAction;
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
};

} // namespace Game::Level

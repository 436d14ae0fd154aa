#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Tutorial {

// A trigger area that tells its listeners when something on a matching layer enters it. Layer is compared with
// the entering object's layer number by a bitwise AND of the number itself (not of a one-bit mask): authored
// scenes rely on the default 16 letting every layer numbered 16 to 31 through.
class TutorialTrigger : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    using Action = Runtime::Delegate<void()>;

    int Layer = 16;

    void SetAction(const Action& action) { _action += action; }
    void RemoveAction(const Action& action) { _action -= action; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(TutorialTrigger, HALVO_FIELD(Layer, "Layer"), HALVO_FIELD(_colliders, "_colliders"))

private:
    // Authored, read by nothing.
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
    Runtime::Event<> _action;
};

} // namespace Game::Tutorial

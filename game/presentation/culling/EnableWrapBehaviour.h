#pragma once

#include "game/presentation/culling/IEnableWrap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace FrustumCulling::Internal {

// Switches a component's enabled flag; nothing once it is destroyed.
class EnableWrapBehaviour final : public Core::IEnableWrap {
public:
    explicit EnableWrapBehaviour(Engine::Component* behaviour)
        : _behaviour(behaviour) {}
    void SetEnable(bool value) override {
        if (Engine::Component* behaviour = _behaviour.Get())
            behaviour->SetEnabled(value);
    }

private:
    Engine::ObjectRef<Engine::Component> _behaviour;
};

} // namespace FrustumCulling::Internal

#pragma once

#include "game/presentation/culling/IEnableWrap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"

namespace FrustumCulling::Wraps {

// Switches whether a renderer draws; nothing once it is destroyed.
class EnableWrapRenderer final : public Core::IEnableWrap {
public:
    explicit EnableWrapRenderer(Engine::Render::Renderer* renderer)
        : _renderer(renderer) {}
    void SetEnable(bool value) override {
        if (Engine::Render::Renderer* renderer = _renderer.Get())
            renderer->SetEnabled(value);
    }

private:
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
};

} // namespace FrustumCulling::Wraps

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace GameCamera::FrustumGlue::BoundsStrategy {

// Renderers beside an enemy's skeleton whose boxes its culling box encloses too (weapons, effects that reach out).
class AdditionalRendererBounds : public Engine::Component {
public:
    const std::vector<Engine::ObjectRef<Engine::Render::Renderer>>& GetBoundsRenderers() const {
        return _boundsRenderers;
    }
    void SetBoundsRenderers(std::vector<Engine::ObjectRef<Engine::Render::Renderer>> renderers) {
        _boundsRenderers = std::move(renderers);
    }

    HALVO_FIELDS(AdditionalRendererBounds, HALVO_FIELD(_boundsRenderers, "_boundsRenderers"))

private:
    std::vector<Engine::ObjectRef<Engine::Render::Renderer>> _boundsRenderers;
};

} // namespace GameCamera::FrustumGlue::BoundsStrategy

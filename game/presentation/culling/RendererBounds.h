#pragma once

#include "game/presentation/culling/IBounds.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"

namespace FrustumCulling::Internal {

// The world box of one renderer; a destroyed renderer leaves the box it had last.
class RendererBounds final : public Core::IBounds {
public:
    explicit RendererBounds(Engine::Render::Renderer* renderer);
    void UpdateBounds() override;
    const Engine::Bounds& bounds() const override { return _bounds; }

private:
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
    Engine::Bounds _bounds;
};

} // namespace FrustumCulling::Internal

namespace FrustumCulling {

class RendererBoundsFactory final : public Core::IBoundsFactory {
public:
    explicit RendererBoundsFactory(Engine::Render::Renderer* renderer)
        : _renderer(renderer) {}
    std::unique_ptr<Core::IBounds> Create() override;

private:
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
};

} // namespace FrustumCulling

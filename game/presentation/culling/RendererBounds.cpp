/*
 * Keeps a copy of a renderer's world box, taken afresh on each update while the renderer exists.
 */
#include "game/presentation/culling/RendererBounds.h"

namespace FrustumCulling::Internal {

RendererBounds::RendererBounds(Engine::Render::Renderer* renderer)
    : _renderer(renderer) {
    // Lets bounds() answer before the first frame update; a null renderer leaves the box
    // default-constructed.
    UpdateBounds();
}

void RendererBounds::UpdateBounds() {
    if (const Engine::Render::Renderer* renderer = _renderer.Get())
        _bounds = renderer->bounds();
}

} // namespace FrustumCulling::Internal

namespace FrustumCulling {

std::unique_ptr<Core::IBounds> RendererBoundsFactory::Create() {
    return std::make_unique<Internal::RendererBounds>(_renderer.Get());
}

} // namespace FrustumCulling

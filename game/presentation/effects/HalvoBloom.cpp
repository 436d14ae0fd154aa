/*
 * Hands each frame to BloomImage together with the component's config and camera, so the drawing
 * steps are not kept in this component.
 */
#include "game/presentation/effects/HalvoBloom.h"

#include "game/presentation/effects/Bloom.h"

namespace HalvoPostProcess {

void HalvoBloom::OnRenderImage(const std::shared_ptr<Engine::Render::Texture2D>& source,
                               const std::shared_ptr<Engine::Render::RenderTexture>& destination) {
    BloomImage(config.Get(), _camera.Get(), source, destination, *this, _reported);
}

} // namespace HalvoPostProcess

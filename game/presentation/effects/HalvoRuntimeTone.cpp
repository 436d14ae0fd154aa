/*
 * Draws the tone as a single blit and reads toneMaterial at each call, so a material set later
 * counts from the next frame drawn.
 */
#include "game/presentation/effects/HalvoRuntimeTone.h"

#include "platform/render/Graphics.h"

namespace HalvoPostProcess {

void HalvoRuntimeTone::OnRenderImage(const std::shared_ptr<Engine::Render::Texture2D>& source,
                                     const std::shared_ptr<Engine::Render::RenderTexture>& destination) {
    Engine::Render::Graphics::Blit(source, destination, toneMaterial);
}

} // namespace HalvoPostProcess

/*
 * Stores a pool's current texture for one holder and tells the listeners.
 */
#include "metagame/offers/RenderTextureHolder.h"

#include "platform/render/RenderTexture.h"

namespace Metagame::Offers::HeroView {

void RenderTextureHolder::SetRenderTexture(std::shared_ptr<Engine::Render::RenderTexture> texture) {
    _renderTexture = std::move(texture);
    // Stored first, so a listener that reads renderTexture() sees the new one.
    textureChanged.Raise(_renderTexture);
}

} // namespace Metagame::Offers::HeroView

/*
 * Walks the sprite renderers and packs each one by the band of the material it uses. Outside play
 * LateUpdate repeats this each frame, so moved sprites stay up to date. During play only a direct
 * call to Apply packs.
 */
#include "game/presentation/effects/GrassSpritesPackH.h"

#include "core/utils/RangeFloat.h"
#include "platform/engine/Application.h"
#include "platform/render/SpriteRenderer.h"

namespace Halvo::Fx::Sprites::Sources {

void GrassSpritesPackH::Apply() {
    for (Engine::Render::SpriteRenderer* sprite : GetComponentsInChildren<Engine::Render::SpriteRenderer>())
        Pack(*sprite);
}

void GrassSpritesPackH::LateUpdate() {
    if (!Engine::Application::isPlaying() && _applyOnUpdate)
        Apply();
}

void GrassSpritesPackH::Pack(Engine::Render::SpriteRenderer& sprite) const {
    const auto material = sprite.sharedMaterial();
    if (!material || !material->HasProperty(_heightMin) || !material->HasProperty(_heightMax))
        return;
    const Halvo::Core::RangeFloat band(material->GetFloat(_heightMin), material->GetFloat(_heightMax));
    // Only blue is replaced; red, green and alpha go back as they were read.
    Engine::Color color = sprite.color();
    color.b = band.UnLerp(sprite.transform().position().y);
    sprite.SetColor(color);
}

} // namespace Halvo::Fx::Sprites::Sources

/*
 * Builds a tween that reads and writes a sprite's alpha through two lambdas.
 */
#include "game/level/SpriteFade.h"

#include "platform/tween/Tweens.h"

namespace Game::Level {

Engine::Tween::Handle FadeSprite(Engine::Render::SpriteRenderer& renderer, float endAlpha, double duration) {
    // Both lambdas hold this raw pointer, so they depend on SetTarget ending the tween with the
    // renderer.
    Engine::Render::SpriteRenderer* fading = &renderer;
    return Engine::Tween::To<float>([fading] { return fading->color().a; },
                                    [fading](float alpha) { fading->SetColor(fading->color().WithAlpha(alpha)); },
                                    endAlpha, duration)
        .SetTarget(renderer);
}

} // namespace Game::Level

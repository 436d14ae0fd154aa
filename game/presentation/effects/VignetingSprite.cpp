/*
 * Fits a sprite to an orthographic camera's view, and does nothing while either is unset.
 */
#include "game/presentation/effects/VignetingSprite.h"

namespace Halvo::Fx::Sprites::Sources {

void VignetingSprite::Awake() {
    if (!_spriteRenderer)
        _spriteRenderer = GetComponent<Engine::Render::SpriteRenderer>();
}

void VignetingSprite::Update() {
    if (!vignetingCamera || !_spriteRenderer)
        return;
    // The orthographic size is half the view's height: size 5 at aspect 1.6 gives 16.1 × 10.1.
    const float height = 2.0f * vignetingCamera->orthographicSize();
    _spriteRenderer->SetSize({height * vignetingCamera->aspect() + 0.1f, height + 0.1f});
}

} // namespace Halvo::Fx::Sprites::Sources

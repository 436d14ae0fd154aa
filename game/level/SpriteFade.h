#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Handle.h"

namespace Game::Level {

// Tweens the sprite's colour alpha to `endAlpha` over `duration` seconds of scaled time; killed with the renderer.
Engine::Tween::Handle FadeSprite(Engine::Render::SpriteRenderer& renderer, float endAlpha, double duration);

} // namespace Game::Level

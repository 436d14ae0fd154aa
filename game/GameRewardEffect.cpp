/*
 * Drives the look of a reward effect: it plays the clip, reports the target's position, and
 * dresses the effect for one reward type with a sprite and a particle colour. Waking looks up the
 * target's renderers once and the icon step uses what was found then, so an icon set earlier
 * reaches only the particles.
 */
#include "game/GameRewardEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace Game::Effects {

namespace {

Engine::Color Tint(Engine::Color color, const Engine::Color& by) {
    return {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a};
}

} // namespace

void GameRewardEffect::Awake() {
    if (Engine::Transform* target = _target.Get()) {
        _spriteRenderer = target->sceneObject().GetComponent<Engine::Render::SpriteRenderer>();
        _renderer = target->sceneObject().GetComponent<Engine::Render::Renderer>();
    }
}

void GameRewardEffect::Play(GameRewardEffectType type) {
    if (Engine::Animation::Animation* animation = _animation.Get())
        animation->Play(type == GameRewardEffectType::Bloom ? _bloom : _common);
}

Engine::Vector3 GameRewardEffect::GetTargetPosition() {
    Engine::Transform* target = _target.Get();
    return target ? target->position() : transform().position();
}

void GameRewardEffect::SetIconByRewardType(Game::Level::RewardType rewardType) {
    const auto found =
        std::find_if(_rewardSettingsViews.begin(), _rewardSettingsViews.end(),
                     [rewardType](const RewardSettingsView& view) { return view.RewardType == rewardType; });
    if (found == _rewardSettingsViews.end())
        return;
    // The sprite renderer has priority; a plain renderer gets the sprite's texture on its material
    // instead.
    if (Engine::Render::SpriteRenderer* spriteRenderer = _spriteRenderer.Get()) {
        spriteRenderer->SetSprite(found->Sprite);
    } else if (Engine::Render::Renderer* renderer = _renderer.Get()) {
        if (auto material = renderer->material())
            material->SetMainTexture(found->Sprite ? found->Sprite->texture() : nullptr);
    }
    for (const auto& reference : _coloringParticleSystems) {
        Engine::Render::ParticleSystem* particles = reference.Get();
        if (!particles)
            continue;
        particles->main().startColor = found->Color;
        Engine::Render::MinMaxGradient& overLifetime = particles->colorOverLifetime().color;
        // Systems in another colour mode keep their lifetime colours and get just the start colour
        // above.
        if (overLifetime.mode != Engine::Render::MinMaxGradient::Mode::Gradient)
            continue;
        std::vector<Engine::Render::GradientColorKey> keys = overLifetime.gradientMax.colorKeys();
        // Multiplying keeps the shading between the keys: a red of 0.8 under a tint of 0.5 becomes
        // 0.4.
        for (Engine::Render::GradientColorKey& key : keys)
            key.color = Tint(key.color, found->Color);
        // The alpha keys go back as they were, so the fade over a particle's life does not change.
        overLifetime.gradientMax.SetKeys(std::move(keys), overLifetime.gradientMax.alphaKeys());
        overLifetime.gradientMin = overLifetime.gradientMax;
    }
}

} // namespace Game::Effects

/*
 * Advances a one-second clock each frame and writes the curve's value at that moment into the
 * alpha of the renderer's tinted materials.
 */
#include "game/player/ResurrectEffect.h"

#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Game::Player::Effects {

namespace {

constexpr const char* TintProperty = "_Tint";
constexpr const char* SrcModeProperty = "_SrcMode";
// The blend source factor that lets the tint's alpha show.
constexpr int SrcAlphaBlend = 5;

} // namespace

void ResurrectEffect::SetSkeleton(Engine::Skeleton::SkeletonAnimation* skeleton) {
    _renderer = skeleton ? skeleton->GetComponent<Engine::Render::Renderer>() : nullptr;
}

void ResurrectEffect::Update() {
    _time += static_cast<float>(Engine::Time::deltaTime());
    // Taking off a second, where a reset to zero would lose the overshoot, keeps the pulse even:
    // 0.99 plus a 0.03 frame gives 1.02, which becomes 0.02.
    if (_time > 1.0f)
        _time -= 1.0f;
    Engine::Render::Renderer* renderer = _renderer.Get();
    if (!renderer)
        return;
    const float alpha = _curve.Evaluate(_time);
    for (const auto& material : renderer->materials()) {
        if (!material || !material->HasProperty(TintProperty))
            continue;
        material->SetInt(SrcModeProperty, SrcAlphaBlend);
        // The colour is read back first so that only its alpha changes.
        Engine::Color tint = material->GetColor(TintProperty);
        tint.a = alpha;
        material->SetColor(TintProperty, tint);
    }
}

} // namespace Game::Player::Effects

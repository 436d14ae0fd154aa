/*
 * One shared component lends its particle system and tweens to whichever object asks for a flash.
 * Play picks the colour, finishes the previous burst, binds the tweens to the new target and
 * starts Burst. Burst moves the particle system in beside the target, waits for _time and returns
 * it to the tween root. As there is a single particle system and one _tweens list, a new Play cuts
 * the previous burst short.
 */
#include "ui/effects/TweensAndParticleSystemEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"
#include "platform/tween/TweenAnimation.h"

#include <algorithm>

namespace UI::Effects {

namespace {

// The reset hook is registered on the first call and empties the slot on a reset. The slot is an
// object reference rather than a plain pointer, so Instance gives null once the component is
// destroyed.
Engine::ObjectRef<TweensAndParticleSystemEffect>& InstanceSlot() {
    static const Runtime::ResetHooks::Registration reset("UI::Effects::TweensAndParticleSystemEffect",
                                                         [] { InstanceSlot() = nullptr; });
    static Engine::ObjectRef<TweensAndParticleSystemEffect> instance;
    return instance;
}

} // namespace

TweensAndParticleSystemEffect* TweensAndParticleSystemEffect::Instance() {
    return InstanceSlot().Get();
}

void TweensAndParticleSystemEffect::Awake() {
    // A later component replaces an earlier one without a check, so the last to wake is the shared
    // one.
    InstanceSlot() = this;
}

void TweensAndParticleSystemEffect::Play(Engine::SceneObject& target, ColorType colorType) {
    // If a colour type is listed twice, the first setting wins.
    const auto setting = std::ranges::find(_colorSettings, colorType, &ColorSetting::ColorType);
    if (setting == _colorSettings.end())
        return;
    auto* anims = _anims.Get();
    if (!anims || !_particleSystem) {
        Runtime::Log::Error("TweensAndParticleSystemEffect " + name() +
                            ": no particle system or tween root; set both in the editor");
        return;
    }
    // The last burst ends where it would have ended.
    for (Engine::Tween::Handle tween : _tweens)
        tween.Complete();
    StopAllCoroutines();

    _tweens.clear();
    for (auto* animation : anims->sceneObject().GetComponents<Engine::Tween::TweenAnimation>()) {
        // The target is set before the tween is made anew, so that the new tween acts on this
        // target and not on the previous one. Burst restarts what is gathered here, so the list
        // must be filled before it starts.
        animation->SetTarget(&target);
        _tweens.push_back(animation->RecreateTween());
    }
    SetColor(setting->Color);
    StartCoroutine(Burst(&target));
}

Engine::Routine TweensAndParticleSystemEffect::Burst(Engine::ObjectRef<Engine::SceneObject> target) {
    auto* particles = _particleSystem.Get();
    auto* place = target.Get();
    if (!particles || !place)
        co_return;
    Engine::Transform& burst = particles->transform();
    Engine::Transform& targetTransform = place->transform();
    // Taking the target's place among its siblings moves the target one on, so the burst is drawn behind it. A burst
    // cut short is still among those siblings, before the target: it goes home first, or taking the target's index
    // would put it after the target.
    if (auto* anims = _anims.Get())
        burst.SetParent(anims, false);
    burst.SetParent(targetTransform.parent(), false);
    // The local position can be copied as it is because both now have the same parent.
    burst.SetLocalPosition(targetTransform.localPosition());
    // With the target at index 2 and the burst added last, the burst takes 2 and the target moves
    // to 3. Had a cut-short burst stayed at 2 with the target at 3, taking 3 would have left the
    // target at 2, in front of the burst in the order.
    burst.SetSiblingIndex(targetTransform.GetSiblingIndex());
    for (Engine::Tween::Handle tween : _tweens)
        tween.Restart(true);
    particles->Play();

    co_await Engine::WaitForSeconds{_time};

    // Either object may have been destroyed during the wait, so both are looked up again. Without
    // the tween root the particles are cleared but stay where they are.
    if (auto* live = _particleSystem.Get()) {
        live->Clear();
        if (auto* anims = _anims.Get()) {
            live->transform().SetParent(anims, false);
            live->transform().SetLocalPosition(Engine::Vector3::zero());
            live->transform().SetLocalRotation(Engine::Quaternion::identity());
        }
    }
}

void TweensAndParticleSystemEffect::SetColor(Engine::Color color) {
    auto* root = _particleSystem.Get();
    if (!root)
        return;
    // The search also yields the root system, which is skipped because it takes its colour through
    // the gradient below.
    for (auto* system : root->GetComponentsInChildren<Engine::Render::ParticleSystem>())
        if (system != root)
            system->main().startColor = color;

    auto& colorOverLifetime = root->colorOverLifetime();
    const Engine::Render::Gradient& gradient = colorOverLifetime.color.gradient();
    std::vector<Engine::Render::GradientColorKey> colorKeys = gradient.colorKeys();
    // Only the last key changes: white then red, given blue, becomes white then blue. Key times
    // and alpha keys are kept, and a gradient without colour keys stays without them.
    if (!colorKeys.empty())
        colorKeys.back().color = color;
    // `gradient` refers into the value being replaced, so the new one is built in full before it
    // is assigned.
    Engine::Render::MinMaxGradient updated = colorOverLifetime.color;
    updated.gradientMax = Engine::Render::Gradient(std::move(colorKeys), gradient.alphaKeys());
    colorOverLifetime.color = std::move(updated);
}

} // namespace UI::Effects

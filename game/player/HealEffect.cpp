/*
 * Runs the potion effect as a timed sequence: Play starts the particles, fades the sprites in and
 * starts a coroutine that later calls the soft Stop. Every fade goes through FadeSprites, which
 * keeps the tween handles in _fades so that the next fade, a forced stop or destruction can end
 * them. With the default fields the sprites begin to fade out about 3.3 seconds after Play and are
 * gone at about 3.6.
 */
#include "game/player/HealEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

#include <memory>

namespace Game::Player::Effects {

using Engine::Render::SpriteRenderer;

void HealEffect::SetHealPotionItemIcon(const SpriteSetter& spriteSetter) {
    if (!spriteSetter)
        return;
    Engine::ObjectRef<SpriteRenderer> icon = _healPotionItemIcon;
    // The setter captures a reference to the icon instead of this effect, so a sprite delivered
    // after the icon is gone is dropped.
    spriteSetter([icon](std::shared_ptr<const Engine::Render::Sprite> sprite) {
        if (SpriteRenderer* renderer = icon.Get())
            renderer->SetSprite(std::const_pointer_cast<Engine::Render::Sprite>(std::move(sprite)));
    });
}

void HealEffect::Play() {
    for (auto* particles : sceneObject().GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
        particles->Play(false);
    FadeSprites(1.0f, 0.0);
    StartCoroutine(StopLater());
}

Engine::Routine HealEffect::StopLater() {
    co_await Engine::WaitForSeconds{_lifetimeHealEffect};
    Stop(false);
}

void HealEffect::Stop(bool force) {
    for (auto* particles : sceneObject().GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
        particles->Stop(false);
    if (!force) {
        FadeSprites(0.0f, _delayFade);
        return;
    }
    // A fade still running would bring the sprites back.
    KillFades();
    for (SpriteRenderer* sprite : sceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        Engine::Color color = sprite->color();
        color.a = 0.0f;
        sprite->SetColor(color);
    }
}

// Running fades must end first, or two tweens would write the alpha of the same sprite, for
// instance when Play comes during a fade-out.
void HealEffect::FadeSprites(float alpha, double delay) {
    KillFades();
    for (SpriteRenderer* sprite : sceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        Engine::ObjectRef<SpriteRenderer> ref(sprite);
        Engine::Tween::Handle fade = Engine::Tween::To<float>(
            [ref] {
                const SpriteRenderer* target = ref.Get();
                return target ? target->color().a : 0.0f;
            },
            [ref](float a) {
                // The sprite is looked up again at each step because it may be destroyed while the
                // tween runs. Its color is read afresh too, so changes made to red, green or blue
                // during the fade are kept.
                if (SpriteRenderer* target = ref.Get()) {
                    Engine::Color color = target->color();
                    color.a = a;
                    target->SetColor(color);
                }
            },
            alpha, _timeFade);
        fade.SetTarget(*sprite);
        if (delay > 0.0)
            fade.SetDelay(delay);
        _fades.push_back(fade);
    }
}

void HealEffect::KillFades() {
    for (Engine::Tween::Handle& fade : _fades)
        fade.Kill();
    _fades.clear();
}

// Ends the fades with the component, since nothing else would hold their handles afterwards.
void HealEffect::OnDestroy() {
    KillFades();
}

} // namespace Game::Player::Effects

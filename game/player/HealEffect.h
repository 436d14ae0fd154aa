#pragma once

#include "game/sources/utilites/ISpriteLoader.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

#include <functional>
#include <vector>

namespace Game::Player::Effects {

// The effect shown when the hero drinks a potion: its particles play and its sprites fade in, and it stops by
// itself after its lifetime.
class HealEffect : public Engine::Component {
public:
    // Receives an action that puts a sprite on the effect's potion icon (the equipped potion's icon loader).
    using SpriteSetter = std::function<void(Assets::Sources::Game::Utilites::ISpriteLoader::Setter)>;

    void SetHealPotionItemIcon(const SpriteSetter& spriteSetter);
    // Every Play stops the effect `_lifetimeHealEffect` seconds of game time later; a later Play does not cancel
    // an earlier one's stop.
    void Play();
    void Stop() { Stop(true); }
    // Force: sprites vanish at once; else they fade out after a delay.
    void Stop(bool force);

    HALVO_FIELDS(HealEffect, HALVO_FIELD(_healPotionItemIcon, "_healPotionItemIcon"),
                 HALVO_FIELD(_timeFade, "_timeFade"), HALVO_FIELD(_delayFade, "_delayFade"),
                 HALVO_FIELD(_lifetimeHealEffect, "_lifetimeHealEffect"))

protected:
    void OnDestroy() override;

private:
    Engine::Routine StopLater();
    // Fades every sprite of the effect to `alpha`, replacing the fades still running.
    void FadeSprites(float alpha, double delay);
    void KillFades();

    Engine::ObjectRef<Engine::Render::SpriteRenderer> _healPotionItemIcon;
    float _timeFade = 0.3f;
    float _delayFade = 0.3f;
    float _lifetimeHealEffect = 3.0f;
    std::vector<Engine::Tween::Handle> _fades;
};

} // namespace Game::Player::Effects

#pragma once

#include "platform/engine/Vector.h"

namespace Engine::Window {

// The hero's on-screen controls as the keyboard drives them: the battle HUD's controls (stick, action button,
// attack, super attack, heal and bomb buttons) implement it and hand themselves to the window's HeroKeyboard.
// The implementer is a component, held by weak handle.
class IHeroControls {
public:
    virtual ~IHeroControls() = default;

    // Each axis -1..1 and the length at most 1; zero when no direction key is held.
    virtual void SetStick(Engine::Vector2 direction) = 0;
    virtual void SetActionButton(bool pressed) = 0;
    virtual void Attack() = 0;
    virtual void SuperAttack() = 0;
    virtual void Heal() = 0;
    virtual void Bomb() = 0;
};

} // namespace Engine::Window
